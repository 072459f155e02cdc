#include "backends/desktop/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "core/Log.h"

namespace kuorimo {

void SystemBrowser::open(const std::string& url) {
    // Anything else could make xdg-open start a program or read as one of its options.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::logWarning("Browser", "open() @ not a web address");
        return;
    }
    std::string program = "xdg-open", address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::logWarning("Browser", "open() @ cannot start xdg-open");
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace kuorimo

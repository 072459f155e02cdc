#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "bench/Measure.h"

namespace {

// Fits the game's window, which takes 92% of the screen's height, at 640 by 1120.
constexpr const char* kScreen = "1280x1218x24";

/// Starts a virtual X server and answers its process, or 0 when there is none to start. On it the window is a real
/// one that sleeps between events, whereas SDL's offscreen driver wakes every millisecond to look for them.
pid_t startVirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) return 0;
    const pid_t server = fork();
    if (server == 0) {
        // It goes with the bench, however the bench ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ends[0]);
        const std::string fd = std::to_string(ends[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp", nullptr);
        _exit(127);
    }
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (server < 0 || number.empty()) return 0;
    SDL_setenv("DISPLAY", (":" + number).c_str(), 1);
    return server;
}

}  // namespace

/// `kuorimo-bench [package] [bare] [window] [playthrough]` runs those measures, by default all, each in a process of
/// its own so that none inherits another's memory. A single one runs in this process, for a profiler to follow.
int main(int argc, char** argv) {
    using namespace kuorimo;
    const std::map<std::string_view, void (*)()> measures{{"package", measurePackage},
                                                          {"bare", measureBareWindow},
                                                          {"window", measureRealTime},
                                                          {"playthrough", measurePlaythrough}};
    std::vector<std::string_view> chosen(argv + 1, argv + argc);
    if (chosen.empty()) chosen = {"package", "bare", "window", "playthrough"};
    for (const auto name : chosen) {
        if (!measures.contains(name)) {
            fmt::print(stderr, "usage: kuorimo-bench [package] [bare] [window] [playthrough]\n");
            return 2;
        }
    }
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    pid_t display = 0;
    if (SDL_getenv("DISPLAY") == nullptr && (display = startVirtualDisplay()) == 0) {
        fmt::print(stderr, "No Xvfb: the processor figures include SDL's polling for events offscreen.\n");
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    fmt::print("| what | measured |\n|---|---|\n");
    std::fflush(stdout);
    int status = 0;
    if (chosen.size() == 1) {
        try {
            measures.at(chosen.front())();
        } catch (const std::exception& error) {
            fmt::print(stderr, "kuorimo-bench: {}\n", error.what());
            status = 1;
        }
    } else {
        for (const auto name : chosen) {
            if (const pid_t measure = fork(); measure == 0) {
                measures.at(name)();
                _exit(0);
            } else if (waitpid(measure, &status, 0) != measure || status != 0) {
                break;
            }
        }
    }
    if (display != 0) {
        kill(display, SIGTERM);
        waitpid(display, nullptr, 0);
    }
    return status == 0 ? 0 : 1;
}

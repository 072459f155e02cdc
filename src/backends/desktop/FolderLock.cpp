#include "backends/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kuorimo {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const auto path = folder / "kuorimo.lock";
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ < 0) throw std::runtime_error("cannot open " + path.string());
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        close(file_);
        throw FolderInUse("another copy of the game is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(file_);
}

}  // namespace kuorimo

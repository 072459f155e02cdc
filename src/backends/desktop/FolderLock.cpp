#include "backends/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kuorimo {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const auto path = folder / "kuorimo.lock";
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ < 0) file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // In a folder where not even the lock can be made, no copy can write a save to overwrite another's; the save
    // store tells the player that it cannot write.
    if (file_ < 0) return;
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        close(file_);
        throw FolderInUse("another copy of the game is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (file_ >= 0) close(file_);
}

}  // namespace kuorimo

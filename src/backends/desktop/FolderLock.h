#pragma once

#include <filesystem>
#include <stdexcept>

namespace kuorimo {

/// Another copy of the game holds the save folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps every other copy of the game off a save folder for as long as it lives. Each copy writes what it holds in
/// memory, so two at once would overwrite each other's progress. The system lets go of the lock when the process
/// ends, however it ends.
class FolderLock {
public:
    /// Throws `FolderInUse` when another copy holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_;
};

}  // namespace kuorimo

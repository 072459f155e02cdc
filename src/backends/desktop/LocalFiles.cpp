/*
 * Serves whole files from disk and reports a failed operation by its return value. A write goes to
 * a neighbouring `.part` file, which `replace` syncs and renames over the target, so a failure
 * midway leaves the old content in place. Free space is measured where the storage folder lies.
 */
#include "backends/desktop/LocalFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace kuorimo {
namespace {

namespace fs = std::filesystem;

bool syncToDisk(const fs::path& path) {
    // Opening for reading is enough for fsync and works on a folder too, which `replace` relies
    // on.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = fsync(file) == 0;
    close(file);
    return synced;
}

}  // namespace

LocalFiles::LocalFiles(const Path& package, const Path& storage)
    : package_(fs::absolute(package)), storage_(fs::absolute(storage)) {
    std::error_code error;
    if (!fs::is_directory(package_, error))
        throw std::runtime_error("there is no asset package at " + package_.string());
    fs::create_directories(storage_, error);
    if (error) throw std::runtime_error("cannot create " + storage_.string() + ": " + error.message());
}

bool LocalFiles::exists(const Path& file) const {
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> LocalFiles::read(const Path& file) const {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<int64_t> LocalFiles::modificationTime(const Path& file) const {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1000000;
}

uint64_t LocalFiles::freeSpace() const {
    std::error_code error;
    const auto space = fs::space(storage_, error);
    return error ? 0 : space.available;
}

bool LocalFiles::write(const Path& file, std::string_view bytes) {
    const Path part = file.string() + ".part";
    std::ofstream out(part, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk shows in the check of `out` below.
    out.close();
    if (out && replace(part, file)) return true;
    remove(part);
    return false;
}

bool LocalFiles::replace(const Path& from, const Path& to) {
    // The data is synced before the rename; otherwise a power cut could leave the target's name on
    // a file whose content never reached the disk.
    if (!syncToDisk(from) || std::rename(from.c_str(), to.c_str()) != 0) return false;
    // The file is in place whether or not the folder can be synced.
    syncToDisk(to.parent_path());
    return true;
}

bool LocalFiles::remove(const Path& file) {
    std::error_code error;
    // A file that was not there counts as removed, since its absence sets no error.
    fs::remove(file, error);
    return !error;
}

}  // namespace kuorimo

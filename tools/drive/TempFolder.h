/*
 * Owns a uniquely named folder under the system's temporary directory for the length of a scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace kuorimo {

/// A fresh folder that is deleted with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kuorimo-XXXXXX";
        // `mkdtemp` overwrites the X's in place, so `pattern` holds the real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kuorimo

#pragma once

#include <filesystem>

namespace kuorimo::test {

/// The game's baked assets.
std::filesystem::path gamePackage();
/// The symbols baked from tests/fixtures/art.
std::filesystem::path fixturePackage();
/// One of the built programs.
std::filesystem::path program(const std::string& name);

/// A fresh folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kuorimo::test

#include "support/Paths.h"

#include <cstdlib>

namespace kuorimo::test {

namespace fs = std::filesystem;

fs::path gamePackage() {
    return BUILD_DIR "/package";
}

fs::path fixturePackage() {
    return BUILD_DIR "/tests/package";
}

fs::path program(const std::string& name) {
    return BUILD_DIR "/bin/" + name;
}

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "kuorimo-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace kuorimo::test

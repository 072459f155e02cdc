/*
 * Builds each path by joining adjacent literals, so BUILD_DIR must be defined as a string literal.
 */
#include "support/Paths.h"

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

}  // namespace kuorimo::test

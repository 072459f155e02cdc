#pragma once

#include "drive/TempFolder.h"

namespace kuorimo::test {

/// The game's baked assets.
std::filesystem::path gamePackage();
/// The symbols baked from tests/fixtures/art.
std::filesystem::path fixturePackage();
/// One of the built programs.
std::filesystem::path program(const std::string& name);

}  // namespace kuorimo::test

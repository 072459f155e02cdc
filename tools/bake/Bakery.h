#pragma once

#include <filesystem>

namespace kuorimo::bake {

/// Where symbols come from and go to.
struct BakeFolders {
    std::filesystem::path sources, output;
    /// Baked symbols by the hash of all they are made from. Several build folders may share it.
    std::filesystem::path cache;
};

/// Brings the output up to date with every symbol among the sources, in parallel. Prints one line for each symbol
/// that is faulty, and answers whether none was.
bool bakeAll(const BakeFolders& folders);

}  // namespace kuorimo::bake

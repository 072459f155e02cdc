#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kuorimo::bake {

/// Which state of a symbol an author wants to look at.
struct PreviewOptions {
    std::filesystem::path source, output;
    std::vector<std::string> hidden;
    /// Entries of the form "clip=frame".
    std::vector<std::string> frames;
    double scale = 1;
    bool marks = false;
};

/// Checks a symbol and renders it whole to a PNG.
void preview(const PreviewOptions& options);

}  // namespace kuorimo::bake

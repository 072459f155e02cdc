#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ServerSettings.h"

namespace CLI {
class App;
}

namespace kuorimo {

/// What the command line says about a run of the game.
struct Options {
    std::string device = "desktop";
    /// Empty for the usual places.
    std::filesystem::path dataDir, package;
    ServerSettings servers;
    std::filesystem::path caFile;
    /// Nothing for a different run each time.
    std::optional<uint32_t> seed;
    /// A story and chapter to start in, instead of the title.
    std::optional<std::pair<int, int>> play;
};

void addOptions(CLI::App& app, Options& options);
/// Answers the exit code when the program is to end here: after help, the version or a bad option.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

std::filesystem::path dataDirectoryOf(const Options& options);
std::filesystem::path packageDirectoryOf(const Options& options);

}  // namespace kuorimo

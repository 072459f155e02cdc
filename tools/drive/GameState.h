#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kuorimo {

class Main;

/// Where the game stands, in the terms of the driver's `state` command.
struct GameState {
    explicit GameState(const Main& game);

    /// Class names; no scene during a change.
    std::optional<std::string> scene;
    std::vector<std::string> popups;
    int story = 0, chapter = 0;
    /// The label being read; nothing outside a chapter.
    std::optional<std::string> phase;
    std::string music;
    std::vector<std::string> effects;
};

}  // namespace kuorimo

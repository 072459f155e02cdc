#pragma once

#include "app/Main.h"
#include "drive/Player.h"
#include "support/Paths.h"

namespace kuorimo::test {

/// The whole game on a save of its own, with a player at it. It can be ended and started again.
class Game {
public:
    /// Starts on the title, or in a chapter.
    explicit Game(std::optional<Main::Chapter> chapter = {}, const std::string& device = "desktop",
                  Audio* audio = nullptr);

    /// Starts on the title with these options, but its own folder and seed.
    explicit Game(Options given);
    void restart(std::optional<Main::Chapter> chapter = {});
    /// Ends the game as a player would and lets go of its save, which another program may then open.
    void end();

    Driver& driver() { return *driver_; }
    Player* operator->() { return &*player_; }
    const Context& context() { return driver_->session().game().context(); }
    /// A child of the chapter's picture.
    Clip& art(const std::string& path);

    TempFolder folder;
    Options options;

private:
    Audio* audio_ = nullptr;
    std::optional<Driver> driver_;
    std::optional<Player> player_;
};

/// Runs a shell command and answers its exit code and everything it printed.
std::pair<int, std::string> runCommand(const std::string& command);

}  // namespace kuorimo::test

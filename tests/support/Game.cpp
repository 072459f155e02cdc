/*
 * Runs a whole game for a test, as a driver and a player built from options that point at the
 * object's own folder and a fixed seed. Both constructors lead to restart, which returns once the
 * first scene is up. After end, only restart brings the pair back.
 */
#include "support/Game.h"

#include <sys/wait.h>

#include "scenes/PlayScene.h"

namespace kuorimo::test {

Game::Game(std::optional<Main::Chapter> chapter, const std::string& device, Audio* audio) : audio_(audio) {
    options.device = device;
    options.dataDir = folder.path();
    options.seed = 1;
    restart(chapter);
}

Game::Game(Options given) : options(std::move(given)) {
    options.dataDir = folder.path();
    options.seed = 1;
    restart();
}

void Game::restart(std::optional<Main::Chapter> chapter) {
    if (driver_) driver_->close();
    options.play = chapter;
    // The folder outlives the driver, so the new one starts on the save that the last one left.
    driver_.emplace(options, audio_);
    player_.emplace(*driver_);
    player_->awaitScene(chapter ? "PlayScene" : "TitleScene");
}

void Game::end() {
    driver_->close();
    // The player was built on the driver, so it goes first.
    player_.reset();
    driver_.reset();
}

Clip& Game::art(const std::string& path) {
    return dynamic_cast<PlayScene&>(*driver_->session().game().sceneController().startedScene()).stageObj().child(path);
}

std::pair<int, std::string> runCommand(const std::string& command) {
    // The brackets make the redirection cover a whole "a && b", not just b.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    std::string output;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
    const int status = pclose(pipe);
    // -1 stands for a command that did not exit by itself, such as one ended by a signal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace kuorimo::test

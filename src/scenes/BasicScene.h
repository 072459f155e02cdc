#pragma once

#include "popups/Config.h"
#include "popups/LineFriend.h"
#include "popups/Share.h"

namespace kuorimo {

/// One full screen of the game. It is built behind the curtain, lives from `_start` to `_remove`, and hosts the
/// pop-ups that any scene can show.
class BasicScene : public View {
public:
    virtual void _start();
    /// The scene is being left: it stops taking frames and taps, though it still shows.
    virtual void _remove();
    void _chudan() { game.savedata._chudan(); }
    void _active() { game.savedata._active(); }

protected:
    enum class Banner { Footer, None };

    BasicScene(const Context& game, const std::string& symbol, std::string music, Banner banner)
        : View(game, symbol), MY_BGM(std::move(music)), banner_(banner) {}

    /// The scene's own work in a frame that no shared pop-up holds.
    virtual void my_loop() = 0;
    /// Runs at the end of every frame, to drop the input that was not used.
    virtual void after_loop() = 0;

    void callConfig(Config::Type type);
    void onCallLinePop() { raise(lineFriend_, *this)._start(); }

    std::string MY_BGM;
    /// What is tied to this ends when the scene is removed.
    Owner live;

private:
    void play_loop();

    Banner banner_;
    std::shared_ptr<Config> config_;
    std::shared_ptr<LineFriend> lineFriend_;
    std::shared_ptr<Share> share_;
};

}  // namespace kuorimo

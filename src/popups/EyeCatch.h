#pragma once

#include "popups/Base_pop.h"
#include "widgets/BitmapContainer.h"

namespace kuorimo {

/// The title card before a story's first chapter. It closes by itself.
class EyeCatch : public Base_pop {
public:
    explicit EyeCatch(const Context& game) : Base_pop(game, "EyeCatch"), title_(child("container.title")) {}

    /// Covers the picture with the card's black ground until `playCard` fades the title in.
    void setup(int storyNo) {
        title_.setBitmapData(game.bitmaps.getEyeCatch(storyNo));
        child("container").alpha = 0;
        _start();
    }

    void playCard() {
        playTween(Tween::serial({Tween::fade(child("container"), 0.7, 1), Tween::wait(1), Tween::fade(*this, 0.7, 0),
                                 Tween::call([this] { _stop(); })}));
    }

private:
    BitmapContainer title_;
};

}  // namespace kuorimo

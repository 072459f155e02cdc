#pragma once

#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace kuorimo {

/// A pair of eyelids over the picture. A new motion first finishes the one before it.
class MyBlink : public Clip {
public:
    explicit MyBlink(Runtime& runtime) : Clip(runtime, "MyBlink") {
        ignorePointer();
        playTween(0, 0);
    }

    /// 0 is open, 1 closed.
    void playTween(double seconds, double closedness) { start(moveTo(seconds, std::clamp(closedness, 0.0, 1.0))); }
    /// A fearful peep before the eyes fly open.
    void playBlinkOpenTweenType2() {
        start(Tween::serial({moveTo(0, 1), moveTo(1.5, 0.9), moveTo(0.25, 1), moveTo(0.25, 0), Tween::wait(0.5)}));
    }
    void skip() { motion_.skip(); }
    bool isTweening() const { return motion_.isPlaying(); }

private:
    Tween moveTo(double seconds, double closedness) {
        return Tween::parallel(
            {Tween::to(child("upperObj"), seconds, {.y = -1150 + 1000 * closedness}, ease::sineInOut),
             Tween::to(child("lowerObj"), seconds, {.y = 1280 - 810 * closedness}, ease::sineInOut)});
    }
    void start(Tween tween) {
        skip();
        motion_ = runtime().tweens.play(*this, std::move(tween));
    }

    TweenHandle motion_;
};

}  // namespace kuorimo

#pragma once

#include "runtime/Runtime.h"
#include "runtime/Shape.h"

namespace kuorimo {

/// A sheet of colour that fades in and out over the picture.
class Fader : public Shape {
public:
    explicit Fader(Runtime& runtime) : Shape(runtime) {
        mouseEnabled = false;
        alpha = 0;
    }

    void fadeIn(uint32_t color, double seconds, double toAlpha) {
        fade_.skip();
        clear();
        // From above the stage, which a tall phone also shows.
        fillRect({0, -150, 640, 1420}, color);
        alpha = 0;
        fadeOut(seconds, toAlpha);
    }

    void fadeOut(double seconds, double toAlpha) {
        fade_.skip();
        fade_ = runtime().tweens.play(*this, Tween::fade(*this, seconds, toAlpha));
    }

private:
    TweenHandle fade_;
};

}  // namespace kuorimo

#pragma once

#include "runtime/Sprite.h"

namespace kuorimo {

class TextField;

/// Turns one finger, or a mouse acting as one, into events on the display list. Points are in stage units.
class Pointer {
public:
    Pointer(Sprite& screen, Sprite& stage) : screen_(screen), stage_(stage) {}

    /// The pressed pointer left the screen, or was taken from the game.
    Signal<> left;
    /// Any move over the screen, pressed or not: a mouse also moves without a button down.
    Signal<> stirred;

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void leave();

    Point position() const { return position_; }
    /// The stage when nothing else takes the tap.
    DisplayObject& targetAt(Point point) const;
    /// The input field that was tapped last, while it is on the stage.
    TextField* focus() const;

private:
    using Chain = std::vector<std::shared_ptr<DisplayObject>>;
    /// Finds what is under the pointer now, innermost first, and tells what no longer is.
    Chain track(Point point);
    void rollOutOfAllBut(const Chain& chain);

    Sprite& screen_;
    Sprite& stage_;
    bool down_ = false;
    Point position_;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::vector<std::weak_ptr<DisplayObject>> under_;
};

}  // namespace kuorimo

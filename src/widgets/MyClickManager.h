#pragma once

#include <functional>
#include <map>

#include "runtime/Runtime.h"

namespace kuorimo {

/// Turns presses and releases on registered objects into taps, darkens an object while it is pressed, and calls its
/// handler a moment later, outside the pointer event. A registration ends with its object.
class MyClickManager : public Owner {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    /// A brightness runs from -1, black, through 0, unchanged, to 1, white.
    explicit MyClickManager(double commonDownMeido) : commonDownMeido_(commonDownMeido) {}

    /// An object that already has a handler keeps it.
    void addEventListener(DisplayObject& object, Handler onTap) {
        addEventListenerDownUp(object, {}, std::move(onTap));
    }
    void addEventListener(DisplayObject& object, std::function<void()> onTap);
    void addEventListenerDown(DisplayObject& object, Handler onPress) {
        addEventListenerDownUp(object, std::move(onPress), {});
    }
    void addEventListenerDownUp(DisplayObject& object, Handler onPress, Handler onTap);

    /// Drops the handlers of the container and everything below it; the container keeps only its entry, with its
    /// own setting of its brightness while pressed.
    void removeEventListenerAll(const Sprite& container);

    void setDownMeido(const DisplayObject& object, double meido);

private:
    /// The handlers live in the object's own listeners, so that they go with it.
    struct MyClick : Owner {
        Owner::Token objectLife;
        bool hasHandlers = false;
        double meido = 0;
        bool down = false;
    };

    MyClick* find(const DisplayObject& object);
    MyClick& registration(DisplayObject& object);
    void listen(DisplayObject& object, MyClick& click, Handler onPress, Handler onTap);
    void defer(DisplayObject& object, const Handler& handler, const PointerEvent& event);

    double commonDownMeido_;
    std::map<const DisplayObject*, MyClick> clicks_;
};

}  // namespace kuorimo

#pragma once

#include <optional>

#include "widgets/MyClickManager.h"

namespace kuorimo {

/// The button that was tapped since the last frame. A frame step reads it in its own order and clears it at its end,
/// so that a tap made while something holds the frame is dropped.
template <class Button>
class TapFlag {
public:
    explicit TapFlag(MyClickManager& clicks) : clicks_(clicks) {}

    void watch(DisplayObject& object, Button button) {
        clicks_.addEventListener(object, [this, button] { set(button); });
    }
    void set(Button button) { tapped_ = button; }
    bool is(Button button) const { return tapped_ == button; }
    std::optional<Button> get() const { return tapped_; }
    void clear() { tapped_.reset(); }

private:
    MyClickManager& clicks_;
    std::optional<Button> tapped_;
};

}  // namespace kuorimo

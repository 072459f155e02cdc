#pragma once

#include <optional>

#include "widgets/MyClickManager.h"

namespace kuorimo {

/// The button that was tapped since the last frame. A frame step reads it in its own order and clears it at its end,
/// so that a tap made while something holds the frame is dropped.
template <class Button>
class TapFlag {
public:
    /// Of two taps in one frame the later one counts, or, with `Keep::First`, the earlier one, or, with
    /// `Keep::FirstInOrder`, the one that comes first in the enum's order, for screens that serve their buttons in a
    /// fixed order.
    enum class Keep { Last, First, FirstInOrder };

    explicit TapFlag(MyClickManager& clicks, Keep keep = Keep::Last) : clicks_(clicks), keep_(keep) {}

    void watch(DisplayObject& object, Button button) {
        clicks_.addEventListener(object, [this, button] { set(button); });
    }
    void set(Button button) {
        if (!tapped_ || keep_ == Keep::Last || (keep_ == Keep::FirstInOrder && button < *tapped_)) tapped_ = button;
    }
    bool is(Button button) const { return tapped_ == button; }
    std::optional<Button> get() const { return tapped_; }
    void clear() { tapped_.reset(); }

private:
    MyClickManager& clicks_;
    Keep keep_;
    std::optional<Button> tapped_;
};

}  // namespace kuorimo

#pragma once

#include "runtime/Runtime.h"

namespace kuorimo {

/// A vertical list that is dragged, flung and springs back, and shows many rows by moving a few slots.
/// With n slots, slot s (from 0) shows the rows s, s + n, s + 2n and so on.
class Scroller : public Owner {
public:
    struct Settings {
        int rowCount;
        /// What shows of the list, in the coordinates of the container's parent.
        Rect window;
        double shitaMargin = 0;
        /// Multiplies each frame's step.
        double MOMENT_SPEED = 1;
    };

    /// The slots are children of the container, evenly spaced, each with its origin in its middle.
    Scroller(Sprite& container, std::vector<DisplayObject*> slots, const Settings& settings);

    /// Slots now show other rows.
    Signal<> lineChange;

    void _start();
    void _stop() { cancelAll(); }
    void play_loop();
    /// The row, from 0, that a slot shows.
    int rowOf(size_t slot) const { return rows_[slot]; }

private:
    enum class Press { None, Down, Dragging };
    enum class Spring { None, Down, Up };

    void onMove(double y);
    void beginSpring();
    void endSpringAtEdge();
    void recycle();
    /// How far the content would have to move to bring that edge onto the window's.
    double topGap() const { return settings_.window.y - (container_.y + content_.y); }
    double bottomGap() const {
        return settings_.window.bottom() - (container_.y + content_.bottom() + settings_.shitaMargin);
    }

    Sprite& container_;
    std::vector<DisplayObject*> slots_;
    Settings settings_;
    std::vector<int> rows_;
    double firstY_, pitch_, viewLimitTop_, viewLimitBottom_;
    Rect content_;
    Press press_ = Press::None;
    Spring spring_ = Spring::None;
    double lastY_ = 0, moment_ = 0;
};

}  // namespace kuorimo

/*
 * Keeps a growing list of boxes from which bounds, hits and painting are worked out on each call,
 * so a change shows at once.
 */
#pragma once

#include "runtime/DisplayObject.h"

namespace kuorimo {

/// Filled rectangles drawn by code.
class Shape : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    // Later boxes paint over earlier ones. The opacity multiplies the shape's own alpha and does
    // not affect hits.
    void fillRect(const Rect& box, uint32_t color, double opacity = 1) { fills_.push_back({box, color, opacity}); }
    void clear() { fills_.clear(); }

    Rect localBounds() const override;
    bool covers(Point local) const override;

private:
    struct Fill {
        Rect box;
        uint32_t color;
        double opacity;
    };
    void paint(DrawList& list, const DrawState& state) const override;

    std::vector<Fill> fills_;
};

}  // namespace kuorimo

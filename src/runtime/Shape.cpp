/*
 * Bounds unite all boxes, but a point must lie in one of them to be covered: the gap between two
 * boxes is inside the bounds and still not hit.
 */
#include "runtime/Shape.h"

namespace kuorimo {

Rect Shape::localBounds() const {
    Rect all;
    for (const auto& fill : fills_) all = all.united(fill.box);
    return all;
}

bool Shape::covers(Point local) const {
    return std::ranges::any_of(fills_, [&](const Fill& fill) { return fill.box.contains(local); });
}

void Shape::paint(DrawList& list, const DrawState& state) const {
    for (const auto& fill : fills_) {
        list.push_back({state, fill.box, FillPaint{fill.color}});
        list.back().state.alpha *= fill.opacity;
    }
}

}  // namespace kuorimo

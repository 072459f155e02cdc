#pragma once

#include "runtime/Runtime.h"
#include "runtime/Shape.h"

namespace kuorimo {

/// Makes a sprite take every tap inside a rectangle, painted there or not.
inline void setDummySprite(Sprite& user, const Rect& area = {-120, -100, 880, 1320}) {
    const auto shape = user.runtime().make<Shape>(user.runtime());
    shape->fillRect(area, 0xFFFFFF);
    shape->visible = false;
    user.addChildAt(shape, 0);
    user.hitArea = shape;
}

}  // namespace kuorimo

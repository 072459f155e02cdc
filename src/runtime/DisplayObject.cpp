/*
 * Combines an object with its ancestors: matrices multiply from the root inwards, and drawing
 * folds the object's own matrix, tint and alpha into the state handed down, unless it is hidden,
 * off its frame or fully transparent.
 */
#include "runtime/DisplayObject.h"

#include "runtime/Runtime.h"

namespace kuorimo {

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(*this);
}

bool DisplayObject::isOnStage() const {
    return runtime_.screen().contains(*this);
}

Matrix DisplayObject::matrixToStage() const {
    return parent_ != nullptr ? parent_->matrixToStage() * matrix() : matrix();
}

DisplayObject* DisplayObject::tapTarget(Point local) {
    return mouseEnabled && covers(local) ? parent_ : nullptr;
}

void DisplayObject::draw(DrawList& list, const DrawState& parentState) const {
    if (!isShowing() || alpha <= 0) return;
    // Alpha is capped at 1: 3 counts as 1, and 0.5 within 0.5 paints at 0.25.
    paint(list, {parentState.matrix * matrix(), parentState.clip, parentState.tint * colorTransform,
                 parentState.alpha * std::min(alpha, 1.0)});
}

}  // namespace kuorimo

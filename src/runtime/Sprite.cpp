/*
 * Keeps a list of children together with each one's `parent_` pointer, and answers questions about
 * bounds, taps and paint by walking that list. Order in the list is drawing order, so painting
 * runs forwards and tap search backwards. A point going down a level passes through the inverse of
 * the child's matrix, so each object sees it in its own coordinates.
 */
#include "runtime/Sprite.h"

namespace kuorimo {
namespace {

Point into(const DisplayObject& child, Point point) {
    return child.matrix().inverted().apply(point);
}

}  // namespace

Sprite::~Sprite() {
    removeAllChildren();
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, size_t index) {
    // Leaving the old parent comes first, so `index` counts places in the list without the child.
    // With A, B, C here, `addChild(A)` passes 3, the list shrinks to two, and the clamp to 2 gives
    // B, C, A.
    child->removeFromParent();
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(std::min(index, children_.size())), std::move(child));
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    child.parent_ = nullptr;
    const auto place = children_.begin() + static_cast<ptrdiff_t>(childIndex(child));
    // Holds the child until the list is whole again, so that a destructor set off by its removal
    // never meets a half-erased entry.
    const auto keptUntilErased = std::move(*place);
    children_.erase(place);
}

void Sprite::removeAllChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

size_t Sprite::childIndex(const DisplayObject& child) const {
    return std::ranges::find_if(children_, [&](const auto& own) { return own.get() == &child; }) - children_.begin();
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ != nullptr && contains(*object.parent_));
}

DisplayObject* Sprite::findChild(std::string_view path) const {
    const auto dot = path.find('.');
    for (const auto& child : children_) {
        const bool matches = child->name == path.substr(0, dot);
        if (matches && dot == std::string_view::npos) return child.get();
        const auto* group = dynamic_cast<const Sprite*>(child.get());
        if (group == nullptr || !(matches || child->name.empty())) continue;
        // For "panel.ok", a sprite named "panel" is asked for "ok", while a nameless one is asked
        // for the full path. A failed search goes on to the next sibling, so names may repeat.
        if (auto* found = group->findChild(matches ? path.substr(dot + 1) : path)) return found;
    }
    return nullptr;
}

Rect Sprite::localBounds() const {
    Rect all;
    for (const auto& child : children_) {
        if (child->onFrame_) all = all.united(child->bounds());
    }
    return all;
}

bool Sprite::covers(Point local) const {
    return std::ranges::any_of(
        children_, [&](const auto& child) { return child->onFrame_ && child->covers(into(*child, local)); });
}

DisplayObject* Sprite::tapTarget(Point local) {
    if (mask && !mask->contains(local)) return nullptr;
    // With a hit area, the sprite's own paint no longer counts, but its children can still take
    // taps when `mouseChildren` is set. The area is asked last.
    const auto area = hitArea.lock();
    const bool ownPaintCounts = mouseEnabled && !area;
    if (mouseChildren || ownPaintCounts) {
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            auto* target = (*child)->isShowing() ? (*child)->tapTarget(into(**child, local)) : nullptr;
            if (target == nullptr) continue;
            if (target != this && mouseChildren) return target;
            if (ownPaintCounts) return this;
        }
    }
    // The area may sit elsewhere in the tree, so the point travels through global coordinates.
    return mouseEnabled && area && area->covers(area->globalToLocal(localToGlobal(local))) ? this : nullptr;
}

void Sprite::addPictures(std::vector<BitmapDataPtr>& pictures) const {
    for (const auto& child : children_) child->addPictures(pictures);
}

void Sprite::paint(DrawList& list, const DrawState& state) const {
    DrawState inner = state;
    // Intersecting with the inherited clip means a nested mask can only narrow what is drawn.
    if (mask) inner.clip = state.clip.intersected(state.matrix.apply(*mask));
    for (const auto& child : children_) child->draw(list, inner);
}

}  // namespace kuorimo

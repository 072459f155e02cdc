#pragma once

#include <optional>
#include <string_view>

#include "runtime/DisplayObject.h"

namespace kuorimo {

/// A display object that holds others, back to front, and takes the taps that land on their paint.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    using DisplayObject::DisplayObject;
    ~Sprite() override;

    /// False makes this the target of its children's taps.
    bool mouseChildren = true;
    /// Takes taps in place of this sprite's own paint, also while it is hidden.
    std::weak_ptr<DisplayObject> hitArea;
    /// Nothing outside it, in this sprite's coordinates, is drawn or tapped.
    std::optional<Rect> mask;

    /// Puts a child on top, taking it from wherever it was.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child) {
        addChildAt(child, children_.size());
        return *child;
    }
    void addChildAt(std::shared_ptr<DisplayObject> child, size_t index);
    void bringToFront(DisplayObject& child) { addChild(child.shared_from_this()); }
    void removeChild(DisplayObject& child);
    void removeAllChildren();

    const Children& children() const { return children_; }
    /// The number of children when it is none of them.
    size_t childIndex(const DisplayObject& child) const;
    /// Whether an object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;
    /// Follows a dotted path of names, looking through nameless groups; null when there is no such child.
    DisplayObject* findChild(std::string_view path) const;

    /// Lets every tap through this sprite and its children.
    void ignorePointer() { mouseEnabled = mouseChildren = false; }

    Rect localBounds() const override;
    bool covers(Point local) const override;
    DisplayObject* tapTarget(Point local) override;
    void addPictures(std::vector<BitmapDataPtr>& pictures) const override;

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    Children children_;
};

}  // namespace kuorimo

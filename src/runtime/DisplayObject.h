#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "runtime/Signal.h"

namespace kuorimo {

class DisplayObject;
class Runtime;
class Sprite;

struct PointerEvent {
    /// The innermost object that takes taps under the pointer.
    std::shared_ptr<DisplayObject> target;
    Point stage;
};

/// Something on the display list. Make one with `Runtime::make`; its parent then keeps it alive.
class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Runtime& runtime) : runtime_(runtime) {}
    virtual ~DisplayObject() = default;

    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// An object at alpha 0 still takes taps; a hidden one does not.
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    /// False lets taps through this object's own paint.
    bool mouseEnabled = true;

    /// These bubble from the target up to the stage. There is no hover: `moved` comes only while pressed, and
    /// `clicked` follows `released` when the press had the same target.
    Signal<const PointerEvent&> pressed, moved, released, clicked;
    /// The pressed pointer is no longer over this object or any of its children.
    Signal<const PointerEvent&> rolledOut;

    Runtime& runtime() const { return runtime_; }
    Sprite* parent() const { return parent_; }
    void removeFromParent();
    /// Visible, and on the current frame of the clip it belongs to.
    bool isShowing() const { return visible && onFrame_; }
    bool isOnStage() const;

    /// From this object's coordinates to its parent's.
    Matrix matrix() const { return Matrix::placing({x, y}, scaleX, scaleY, rotation); }
    Matrix matrixToStage() const;
    Point localToGlobal(Point local) const { return matrixToStage().apply(local); }
    Point globalToLocal(Point stage) const { return matrixToStage().inverted().apply(stage); }

    /// In this object's own coordinates, hidden children included.
    virtual Rect localBounds() const = 0;
    /// In the parent's coordinates.
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect stageBounds() const { return matrixToStage().apply(localBounds()); }

    /// Whether a point in this object's own coordinates lies on its paint.
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    /// Who takes a tap at a point in this object's own coordinates. Mere paint answers its parent.
    virtual DisplayObject* tapTarget(Point local);
    /// The words that this object itself shows.
    virtual std::vector<std::string> texts() const { return {}; }

    void draw(DrawList& list, const DrawState& parentState) const;
    /// Adds the pictures of this object and those below it, whether they are shown or not.
    virtual void addPictures(std::vector<BitmapDataPtr>& /*pictures*/) const {}

protected:
    virtual void paint(DrawList& list, const DrawState& state) const = 0;

private:
    friend class Sprite;
    friend class Clip;

    Runtime& runtime_;
    Sprite* parent_ = nullptr;
    bool onFrame_ = true;
};

}  // namespace kuorimo

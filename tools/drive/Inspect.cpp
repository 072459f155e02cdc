/*
 * Looks at the display tree from the player's side: which texts can be seen, and where a tap would
 * reach a named or labelled object. `forEachShowing` supplies the candidates for both. Tap points
 * are not worked out from the layout alone; each is tried by asking the pointer what it would hit
 * there, so a fully covered object yields none.
 */
#include "drive/Inspect.h"

#include <algorithm>

namespace kuorimo {
namespace {

// Skips unnamed levels: `ok` in an unnamed sprite in `menu` gives `.menu.ok`. The leading dot lets
// `findTapPoint` match whole names only, so `ok` and `menu.ok` fit but `k` does not.
std::string pathOf(const DisplayObject& object) {
    const auto above = object.parent() != nullptr ? pathOf(*object.parent()) : "";
    return object.name.empty() ? above : above + "." + object.name;
}

// Multiplies down the tree: 0.5 within 0.5 gives 0.25, and a single ancestor at 0 makes everything
// below it invisible.
double alphaOnScreen(const DisplayObject& object) {
    return object.alpha * (object.parent() != nullptr ? alphaOnScreen(*object.parent()) : 1);
}

/// The middle of an area if it will do, else a point of ever finer grids over it.
std::optional<Point> search(const Rect& area, const std::function<bool(Point)>& willDo) {
    // Over a width of 100 from 0, one cell tries 50, three cells try 17, 50 and 83. A search in
    // vain asks up to 7381 times, and an empty area not at all.
    for (const int cells : {1, 3, 9, 27, 81}) {
        for (int row = 0; row < cells && !area.isEmpty(); ++row) {
            for (int column = 0; column < cells; ++column) {
                const Point point{std::round(area.x + area.width * (column + 0.5) / cells),
                                  std::round(area.y + area.height * (row + 0.5) / cells)};
                if (willDo(point)) return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> pointReaching(Runtime& runtime, DisplayObject& object) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    const auto hitArea = sprite != nullptr ? sprite->hitArea.lock() : nullptr;
    // A sprite with a hit area is searched there instead of over its own bounds, and only within
    // the visible part.
    const Rect area = (hitArea ? *hitArea : object).stageBounds().intersected(runtime.visibleArea());
    return search(area, [&](Point point) {
        const auto& target = runtime.pointer.targetAt(point);
        return sprite != nullptr ? sprite->contains(target) : &target == &object;
    });
}

/// Words take no taps themselves: the tap goes to the button they are part of.
std::optional<Point> pointOnWords(Runtime& runtime, const DisplayObject& words) {
    const Sprite* button = words.parent();
    // Climbs to the top without stopping, so the outermost ancestor that keeps taps from its
    // children wins, as it receives them for all below. If there is none, the direct parent is
    // expected.
    for (const Sprite* above = button; above != nullptr; above = above->parent()) {
        if (!above->mouseChildren) button = above;
    }
    return search(words.stageBounds().intersected(runtime.visibleArea()),
                  [&](Point point) { return &runtime.pointer.targetAt(point) == button; });
}

}  // namespace

void forEachShowing(DisplayObject& root, const std::function<void(DisplayObject&)>& visit) {
    // A hidden object cuts off everything below it.
    if (!root.isShowing()) return;
    visit(root);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&root)) {
        for (const auto& child : sprite->children()) forEachShowing(*child, visit);
    }
}

std::optional<Point> findTapPoint(Runtime& runtime, const std::string& name) {
    std::vector<DisplayObject*> objects;
    forEachShowing(runtime.screen(), [&](DisplayObject& object) { objects.push_back(&object); });
    // Now children come before their parents and later siblings before earlier ones, so of two
    // reachable matches the last in the tree wins.
    std::reverse(objects.begin(), objects.end());
    for (auto* object : objects) {
        std::optional<Point> point;
        if (!object->name.empty() && pathOf(*object).ends_with("." + name)) point = pointReaching(runtime, *object);
        // Words must equal a text in full, and are tried only when the name gave no point.
        if (!point && std::ranges::count(object->texts(), name) > 0) point = pointOnWords(runtime, *object);
        if (point) return point;
    }
    return std::nullopt;
}

std::vector<std::string> visibleTexts(Runtime& runtime) {
    std::vector<std::string> texts;
    forEachShowing(runtime.screen(), [&](DisplayObject& object) {
        const auto own = object.texts();
        // Leaves out this object alone; the walk still goes on to its children.
        if (own.empty() || alphaOnScreen(object) <= 0) return;
        if (object.stageBounds().intersected(runtime.visibleArea()).isEmpty()) return;
        texts.insert(texts.end(), own.begin(), own.end());
    });
    return texts;
}

}  // namespace kuorimo

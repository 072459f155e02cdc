#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace kuorimo {

/// A point at which a tap would now reach an object or one of its children. `name` is a child's name, the end of a
/// dotted path of names, or a text that a button shows.
std::optional<Point> findTapPoint(Runtime& runtime, const std::string& name);

/// Every text on the screen, back to front, whether or not something is drawn over it.
std::vector<std::string> visibleTexts(Runtime& runtime);

/// Visits every showing object at or below `root`, parents first.
void forEachShowing(DisplayObject& root, const std::function<void(DisplayObject&)>& visit);

}  // namespace kuorimo

#pragma once

#include <cairo.h>
#include <pugixml.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kuorimo::bake {

/// A rectangle in SVG user units.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The non-empty pieces of a text between any of the separator characters, trimmed of white space.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// Throws unless the whole text is a number.
double toNumber(const std::string& text);
std::vector<double> toNumbers(std::string_view text);

/// The matrix from an element's own coordinates to those of the whole file.
cairo_matrix_t matrixToRoot(pugi::xml_node element);
/// The upright box, in the file's coordinates, around a `<rect>`.
Box boxInRoot(pugi::xml_node rect);
Box viewBoxOf(pugi::xml_node root);
/// The point that an element turns and scales about, in its own coordinates.
std::pair<double, double> originOf(pugi::xml_node element);

/// A presentation attribute of the element or the nearest ancestor that has it.
std::string inherited(pugi::xml_node element, const char* name, const char* fallback);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);
bool is(pugi::xml_node element, std::string_view tag);
/// Visits an element and every element below it.
void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit);

}  // namespace kuorimo::bake

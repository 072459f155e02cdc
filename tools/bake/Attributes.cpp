/*
 * Turns the text of SVG attributes into numbers, boxes and cairo matrices. Transforms are cut into
 * steps, each step becomes a matrix, and the matrices of an element and its ancestors are folded
 * into one that leads to the file's coordinates. Malformed text throws, whereas a missing
 * transform counts as the identity. Functions that climb the tree stop at the null node above the
 * document.
 */
#include "bake/Attributes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kuorimo::bake {
namespace {

cairo_matrix_t parseStep(const std::string& name, std::vector<double> v) {
    const size_t given = v.size();
    // Left-out numbers become 0, so translate(5) moves by 5 and 0, and rotate(90) turns about the
    // origin. The count is taken before this because scale(2) must repeat its number instead of
    // using 0.
    v.resize(6);
    const double angle = v[0] * std::numbers::pi / 180;
    if (name == "matrix") return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate") return {1, 0, 0, 1, v[0], v[1]};
    if (name == "scale") return {v[0], 0, 0, given > 1 ? v[1] : v[0], 0, 0};
    if (name == "skewX") return {1, 0, std::tan(angle), 1, 0, 0};
    if (name == "skewY") return {1, std::tan(angle), 0, 1, 0, 0};
    if (name != "rotate") throw std::runtime_error("unknown transform \"" + name + "\"");
    // Cairo applies the step added last first: a point is moved so that the centre lies at 0,
    // turned, and moved back. With rotate(90 10 0), the point 20,0 becomes 10,0, then 0,10, then
    // 10,10.
    cairo_matrix_t turn{1, 0, 0, 1, v[1], v[2]};
    cairo_matrix_rotate(&turn, angle);
    cairo_matrix_translate(&turn, -v[1], -v[2]);
    return turn;
}

cairo_matrix_t parseTransform(std::string_view text) {
    cairo_matrix_t whole{1, 0, 0, 1, 0, 0};
    // Cutting at the closing bracket leaves pieces such as "translate(1 2" and "scale(2". A comma
    // between steps ends up before the next name, where the split by " ,\" drops it.
    for (const auto& step : split(text, ")")) {
        const auto open = step.find('(');
        const auto name = split(step.substr(0, open), " ,");
        // This check must come before the numbers are read, since open + 1 would wrap round to 0
        // without a bracket.
        if (open == std::string::npos || name.size() != 1) throw std::runtime_error("bad transform \"" + step + "\"");
        const auto matrix = parseStep(name[0], toNumbers(step.substr(open + 1)));
        // The newest step is applied before the earlier ones, as SVG asks. Under "translate(10)
        // scale(2)", x = 3 becomes 6 and then 16.
        cairo_matrix_multiply(&whole, &matrix, &whole);
    }
    return whole;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const auto piece = text.substr(start, end - start);
        if (const auto first = piece.find_first_not_of(" \t\n"); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(" \t\n") - first + 1));
        }
        // After the last piece, end is the text's size, so this step goes past it and ends the
        // loop. An empty text gives no pieces.
        start = end + 1;
    }
    return pieces;
}

double toNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" throws. Empty text needs its
    // own test, as there the end is reached at once.
    if (text.empty() || *end != '\0') throw std::runtime_error("\"" + text + "\" is not a number");
    return number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& word : split(text, " ,\t\n")) {
        // SVG lets a sign or a second point start the next number: "10-5.5.5".
        for (const char* next = word.c_str(); *next != '\0';) {
            char* end = nullptr;
            numbers.push_back(std::strtod(next, &end));
            // Without this check, a word that strtod cannot read would keep the loop on the same
            // spot for ever.
            if (end == next) throw std::runtime_error("\"" + word + "\" is not a number");
            next = end;
        }
    }
    return numbers;
}

cairo_matrix_t matrixToRoot(pugi::xml_node element) {
    cairo_matrix_t whole{1, 0, 0, 1, 0, 0};
    for (; element; element = element.parent()) {
        const auto own = parseTransform(element.attribute("transform").value());
        // The element's own matrix comes first and each ancestor's after it, the reverse of the
        // order in parseTransform.
        cairo_matrix_multiply(&whole, &whole, &own);
    }
    return whole;
}

Box boxInRoot(pugi::xml_node rect) {
    const auto matrix = matrixToRoot(rect);
    std::vector<double> xs, ys;
    // Odd corners lie on the right and corners 2 and 3 at the bottom. All four are needed because
    // a turn can make any of them the outermost: a 4 by 4 square at 0,0 under rotate(90) gives the
    // box -4,0 with size 4 by 4.
    for (int corner = 0; corner < 4; ++corner) {
        double x = rect.attribute("x").as_double() + (corner % 2 == 1 ? rect.attribute("width").as_double() : 0);
        double y = rect.attribute("y").as_double() + (corner >= 2 ? rect.attribute("height").as_double() : 0);
        cairo_matrix_transform_point(&matrix, &x, &y);
        xs.push_back(x);
        ys.push_back(y);
    }
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    return {left, top, right - left, bottom - top};
}

Box viewBoxOf(pugi::xml_node root) {
    const auto v = toNumbers(root.attribute("viewBox").value());
    // A missing viewBox reads as empty text with no numbers and so throws here too.
    if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) throw std::runtime_error("the root needs a viewBox");
    return {v[0], v[1], v[2], v[3]};
}

std::pair<double, double> originOf(pugi::xml_node element) {
    const auto v = toNumbers(element.attribute("data-origin").as_string("0 0"));
    if (v.size() != 2) throw std::runtime_error("data-origin needs two numbers");
    return {v[0], v[1]};
}

std::string inherited(pugi::xml_node element, const char* name, const char* fallback) {
    for (; element; element = element.parent()) {
        // An attribute that is present but empty still counts, and ends the search before the
        // fallback.
        if (const auto attribute = element.attribute(name)) return attribute.value();
    }
    return fallback;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // The node is a handle, so the change reaches the document although the element is passed by
    // value.
    auto attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

bool is(pugi::xml_node element, std::string_view tag) {
    return tag == element.name();
}

void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    // Text and comments are passed over. So is the document node, so the walk must start at an
    // element.
    if (element.type() != pugi::node_element) return;
    visit(element);
    // The children are read after the visit, so visit may change what lies below the element, but
    // must not remove the element itself.
    for (const auto child : element.children()) forEachElement(child, visit);
}

}  // namespace kuorimo::bake

/*
 * Turns one symbol's SVG into a JSON tree of nodes and a set of WebP layers. cut() walks the
 * elements depth first: describeChild() makes a node, gather() sorts what lies inside it into
 * child nodes and loose paint, and flushLayer() renders the paint collected so far whenever a
 * child interrupts it, so the children array keeps the drawing order. Positions are worked out in
 * root coordinates and stored relative to the parent node's origin.
 */
#include "bake/Cutter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <utility>

#include "bake/Attributes.h"
#include "bake/Raster.h"
#include "bake/Timeline.h"

namespace kuorimo::bake {
namespace {

using nlohmann::json;

constexpr double kBakeScale = 1.5;

// gather() skips whatever is neither listed here nor a child, such as defs or style.
bool isPaint(pugi::xml_node element) {
    static const auto tags = split("g use path rect circle ellipse line polyline polygon text svg", " ");
    return std::ranges::count(tags, element.name()) > 0;
}

// An id makes a child only of a group; a path with an id stays paint. The data attributes make a
// child of any kind of element.
bool isChild(pugi::xml_node element) {
    return (is(element, "g") && element.attribute("id")) || isMarker(element) || element.attribute("data-symbol") ||
           element.attribute("data-frames") || element.attribute("data-show") || element.attribute("data-keys");
}

// Looks through nested groups to any depth. Such a group cannot be painted in one piece, because a
// child has to come between its parts.
bool holdsChildren(pugi::xml_node element) {
    return is(element, "g") &&
           std::any_of(element.begin(), element.end(), [](pugi::xml_node e) { return isChild(e) || holdsChildren(e); });
}

void describeBox(json& node, const Box& box, double originX, double originY) {
    node.update({{"x", box.x - originX}, {"y", box.y - originY}, {"width", box.width}, {"height", box.height}});
}

// Gives the color as one number. The short form has each digit doubled, so #f80 reads as ff8800
// and gives 16746496.
uint32_t parseColor(const std::string& text) {
    std::string digits;
    for (size_t i = 1; i < text.size(); ++i) digits.append(text.size() == 4 ? 2 : 1, text[i]);
    if (!text.starts_with('#') || digits.size() != 6 || !std::ranges::all_of(digits, isxdigit)) {
        throw std::runtime_error("a text field's color should read #rrggbb, not \"" + text + "\"");
    }
    return std::stoul(digits, nullptr, 16);
}

// Line spacing is a multiple of the font size: a data-line-height of 42 at size 28 gives 1.5, and
// without the attribute it is 1.4. Wrap and input are set by the attribute being there, whatever
// its value.
json describeTextField(pugi::xml_node rect) {
    const double size = toNumber(inherited(rect, "font-size", "28"));
    return {{"type", "text"},
            {"text", rect.attribute("data-text").value()},
            {"size", size},
            {"gothic", inherited(rect, "font-family", "").find("Gothic") != std::string::npos},
            {"color", parseColor(inherited(rect, "color", "#ffffff"))},
            {"anchor", inherited(rect, "text-anchor", "start")},
            {"lineSpacing", rect.attribute("data-line-height").as_double(size * 1.4) / size},
            {"wrap", !rect.attribute("data-wrap").empty()},
            {"input", !rect.attribute("data-input").empty()}};
}

/// The words painted in a layer, so that a button can be found by what it says.
json textsOf(const std::vector<pugi::xml_node>& paint) {
    json texts = json::array();
    for (const auto top : paint) {
        forEachElement(top, [&](pugi::xml_node element) {
            if (!is(element, "text")) return;
            std::string text;
            // A text may be split over nested spans, so the pieces are joined into one string.
            for (const auto piece : element.select_nodes(".//text()")) text += piece.node().value();
            texts.push_back(text);
        });
    }
    return texts;
}

/// The game applies a child's alpha and visibility, so they must not be painted in.
void dropLiveAttributes(pugi::xml_node copy, pugi::xml_node original) {
    // A plain group has no node to carry its opacity, so there it stays in the copy and is painted
    // in.
    if (!isChild(original)) return;
    copy.remove_attribute("opacity");
    copy.remove_attribute("display");
}

// Rebuilds the chain of parents with their attributes, so that transforms and inherited styles
// still apply. Each ancestor is copied once, and elements of one group share its copy. The climb
// ends at an entry already in the map, so the caller must put the document there first.
pugi::xml_node copyAncestors(pugi::xml_node element, std::map<pugi::xml_node, pugi::xml_node>& copies) {
    if (const auto known = copies.find(element); known != copies.end()) return known->second;
    auto copy = copyAncestors(element.parent(), copies).append_child(element.name());
    for (const auto attribute : element.attributes()) copy.append_copy(attribute);
    dropLiveAttributes(copy, element);
    return copies[element] = copy;
}

}  // namespace

Cutter::Cutter(const SvgSource& source, std::filesystem::path folder)
    : root_(source.root()), folder_(std::move(folder)) {}

json Cutter::cut() {
    viewBoxOf(root_);
    return root_.attribute("data-image") ? cutImage() : describeChild(root_, {});
}

// The picture is neither cropped nor masked, so its layer covers the view box exactly. When only
// checking, the file name stays at 0.webp and nothing is written.
json Cutter::cutImage() {
    const Box view = viewBoxOf(root_);
    json layer{{"type", "layer"}, {"file", "0.webp"}};
    if (!folder_.empty()) layer["file"] = fileOf(Raster(toText(root_), view, kBakeScale).webp());
    describeBox(layer, view, 0, 0);
    return {{"type", "group"}, {"image", true}, {"children", json::array({layer})}};
}

// Positions are the element's origin taken to root coordinates, less the parent's: an origin at
// 120, 80 under a parent at 100, 50 gives 20, 30.
json Cutter::describeChild(pugi::xml_node element, const Parent& parent) {
    const auto matrix = matrixToRoot(element);
    Parent self{{{"type", "group"}, {"children", json::array()}}, 0, 0, {}};
    std::tie(self.x, self.y) = originOf(element);
    // An element that stands for another symbol is placed by its x and y attributes, zero when
    // missing.
    if (element.attribute("data-symbol")) {
        self.x = element.attribute("x").as_double();
        self.y = element.attribute("y").as_double();
    }
    cairo_matrix_transform_point(&matrix, &self.x, &self.y);
    json& node = self.node;
    node.update({{"x", self.x - parent.x}, {"y", self.y - parent.y}});

    if (const auto symbol = element.attribute("data-symbol")) {
        // Scale and rotation are the length and angle of the transformed x axis: xx = 0 and yx = 2
        // give scale 2 and 90 degrees.
        node.update({{"symbol", symbol.value()},
                     {"scale", std::hypot(matrix.xx, matrix.yx)},
                     {"rotation", std::atan2(matrix.yx, matrix.xx) * 180 / std::numbers::pi}});
    } else if (const auto holder = element.attribute("data-holder")) {
        // A holder is placed by the centre of its box instead of its origin.
        const Box box = boxInRoot(element);
        node.update({{"x", box.x + box.width / 2 - parent.x},
                     {"y", box.y + box.height / 2 - parent.y},
                     {"scale", *holder.value() != '\0' ? toNumber(holder.value()) : 1}});
    } else if (isMarker(element)) {
        const auto picture = element.attribute("data-picture");
        // This replaces the whole node, the position included, which describeBox() then puts back.
        node = picture ? json{{"type", "layer"}, {"picture", picture.value()}} : describeTextField(element);
        describeBox(node, boxInRoot(element), parent.x, parent.y);
    } else {
        if (is(element, "g") || element == root_) {
            gather(element, self);
        } else {
            self.paint.push_back(element);
        }
        // Paint after the last child has no later child to flush it.
        flushLayer(self);
    }

    // These follow the branches above because a marker's node is replaced there and would lose
    // them.
    if (const auto id = element.attribute("id")) node["name"] = id.value();
    if (const auto opacity = element.attribute("opacity")) node["alpha"] = toNumber(opacity.value());
    if (const auto taps = element.attribute("data-taps")) node["taps"] = taps.value();
    if (std::string_view(element.attribute("display").value()) == "none") node["hidden"] = true;
    describeTimeline(element, node);
    return node;
}

// Paint a, child B and paint c become a layer, B and a second layer. A group that only holds
// children gets no node: its contents go to the same parent.
void Cutter::gather(pugi::xml_node element, Parent& parent) {
    for (const auto child : element.children()) {
        // Tested before isChild(), which is true for these markers as well. They become hit boxes
        // of the enclosing node, not children.
        if (child.attribute("data-hit")) {
            describeBox(parent.node["hit"].emplace_back(json::object()), boxInRoot(child), parent.x, parent.y);
        } else if (isChild(child)) {
            flushLayer(parent);
            parent.node["children"].push_back(describeChild(child, parent));
        } else if (holdsChildren(child)) {
            gather(child, parent);
        } else if (isPaint(child)) {
            parent.paint.push_back(child);
        }
    }
}

void Cutter::flushLayer(Parent& parent) {
    // The list is emptied on every path, so no paint can end up in two layers.
    const auto paint = std::exchange(parent.paint, {});
    if (paint.empty() || folder_.empty()) return;
    Raster raster(layerSvg(paint), viewBoxOf(root_), kBakeScale);
    // Cropping comes before the mask and the box, since both describe the cropped area.
    if (!raster.cropToPaint()) return;

    json layer{{"type", "layer"}, {"mask", raster.tapMask()}, {"texts", textsOf(paint)}};
    describeBox(layer, raster.box(), parent.x, parent.y);
    // Only after the box is taken: the layer keeps its full size in the description while its file
    // holds one pixel.
    raster.shrinkIfPlain();
    layer["file"] = fileOf(raster.webp());
    parent.node["children"].push_back(layer);
}

std::string Cutter::fileOf(const std::string& webp) {
    // The number is the count of distinct layers so far: 0.webp, then 1.webp. Bytes seen before
    // keep their old name and are not written again.
    const auto [known, isNew] = files_.emplace(webp, fmt::format("{}.webp", files_.size()));
    // The flush makes a failed write show in the stream's state here.
    if (isNew && !(std::ofstream(folder_ / known->second, std::ios::binary) << webp << std::flush)) {
        throw std::runtime_error("cannot write " + (folder_ / known->second).string());
    }
    return known->second;
}

/// The layer's elements inside copies of their ancestors, with the whole file in `<defs>` for them to refer to.
std::string Cutter::layerSvg(const std::vector<pugi::xml_node>& paint) const {
    // Mapping the source's document to the new one is what ends the climb in copyAncestors().
    pugi::xml_document document;
    std::map<pugi::xml_node, pugi::xml_node> copies{{root_.parent(), document}};
    auto root = copyAncestors(root_, copies);
    auto defs = root.append_child("defs");
    for (const auto child : root_.children()) defs.append_copy(child);
    for (const auto element : paint) {
        dropLiveAttributes(copyAncestors(element.parent(), copies).append_copy(element), element);
    }
    return toText(root);
}

}  // namespace kuorimo::bake

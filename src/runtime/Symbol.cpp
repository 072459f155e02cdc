/*
 * Turns a JSON description into a tree of `SymbolNode`s. `readNode` fills the common fields, calls
 * itself for the children, and then hands tracks, timeline, layer and text data to their own
 * readers. Those readers rely on the node's box having been read already. At playback,
 * `Track::valueAt` works out a property from the keys gathered here.
 */
#include "runtime/Symbol.h"

#include <nlohmann/json.hpp>

#include "runtime/DisplayObject.h"

namespace kuorimo {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Stands in a null value for a missing key. Looping over null runs zero times, so callers need no
// check of their own. It is static because a reference to it is returned.
const json& optional(const json& node, const char* key) {
    static const json nothing;
    const auto found = node.find(key);
    return found != node.end() ? *found : nothing;
}

Rect readBox(const json& node) {
    return {node.value("x", 0.0), node.value("y", 0.0), node.value("width", 0.0), node.value("height", 0.0)};
}

void readTracks(const json& tracks, SymbolNode& node) {
    static const std::map<std::string, double DisplayObject::*> properties{
        {"x", &DisplayObject::x},           {"y", &DisplayObject::y},         {"scaleX", &DisplayObject::scaleX},
        {"scaleY", &DisplayObject::scaleY}, {"alpha", &DisplayObject::alpha}, {"rotation", &DisplayObject::rotation}};
    for (const auto& [name, keys] : tracks.items()) {
        // Keys for x and y are offsets from the node's box, while the other properties are taken
        // as they are. With a box at x 100, a key of 20 puts the child at 120. An unknown property
        // name makes `at` throw.
        Track track{properties.at(name), name == "x" ? node.box.x : name == "y" ? node.box.y : 0, {}};
        for (const auto& key : keys) {
            track.keys.push_back({key.at(0), key.at(1), ease::named(key.at(2).get<std::string>())});
        }
        // `valueAt` reads a key without checking that there is one, so a track without keys must
        // not get through.
        if (!track.keys.empty()) node.tracks.push_back(std::move(track));
    }
}

void readTimeline(const json& timeline, SymbolNode& node) {
    node.frames = timeline.at("frames");
    for (const auto& [label, frame] : timeline.at("labels").items()) node.labels[label] = frame;
    for (const auto& action : timeline.at("scripts"))
        node.actions.push_back({action.at(0), action.at(1), action.at(2)});
}

void readLayer(const json& layer, const fs::path& folder, SymbolNode& node) {
    node.type = SymbolNode::Type::Layer;
    // A picture lives in a folder beside this symbol's: for folder "symbols/door" and picture
    // "wood" the path is "symbols/wood/0.webp".
    const auto file = layer.contains("picture") ? folder.parent_path() / layer["picture"].get<std::string>() / "0.webp"
                                                : folder / layer.at("file").get<std::string>();
    node.bitmap = std::make_shared<BitmapData>(BitmapData{node.box.width, node.box.height, file});
    for (const auto& text : optional(layer, "texts")) node.texts.push_back(text);
    // Returning here leaves the grid empty, which makes the whole rectangle count.
    if (!layer.contains("mask")) return;
    const auto& mask = layer["mask"];
    node.mask = {mask.at("cell"), mask.at("columns"), {}};
    // Runs alternate between bare and painted cells, bare first. Runs of 3, 2, 1 give three bare
    // cells, two painted and one bare; a grid painted from its first cell has to start with a run
    // of 0.
    bool painted = false;
    for (const size_t run : mask.at("runs")) {
        node.mask.painted.insert(node.mask.painted.end(), run, painted);
        painted = !painted;
    }
}

void readTextField(const json& field, SymbolNode& node) {
    node.type = SymbolNode::Type::Text;
    const std::string anchor = field.at("anchor");
    node.texts.push_back(field.at("text"));
    // The values follow the order of `TextFormat`'s members, so reordering that struct would break
    // this. An anchor other than "middle" or "end" means left.
    node.format = {field.at("size"), field.at("color"), field.at("gothic") ? FontFace::Gothic : FontFace::Mincho,
                   anchor == "middle" ? TextAlign::Center
                   : anchor == "end"  ? TextAlign::Right
                                      : TextAlign::Left,
                   field.at("lineSpacing")};
    node.wrap = field.at("wrap");
    node.input = field.at("input");
}

SymbolNode readNode(const json& source, const fs::path& folder) {
    SymbolNode node;
    node.name = source.value("name", "");
    node.box = readBox(source);
    node.alpha = source.value("alpha", 1.0);
    node.scale = source.value("scale", 1.0);
    node.rotation = source.value("rotation", 0.0);
    node.hidden = source.value("hidden", false);
    node.taps = source.value("taps", "");
    node.instanceOf = source.value("symbol", "");
    node.isImage = source.value("image", false);
    for (const auto& range : optional(source, "show")) node.show.emplace_back(range.at(0), range.at(1));
    for (const auto& box : optional(source, "hit")) node.hit.push_back(readBox(box));
    for (const auto& child : optional(source, "children")) node.children.push_back(readNode(child, folder));
    readTracks(optional(source, "keys"), node);
    if (source.contains("timeline")) readTimeline(source["timeline"], node);
    // The type is required, and one that is neither "layer" nor "text" leaves the node a group.
    if (source.at("type") == "layer") readLayer(source, folder, node);
    if (source.at("type") == "text") readTextField(source, node);
    return node;
}

}  // namespace

// Needs at least one key, with keys in ascending order of frame. Before the first key its value
// holds, and from the last key on the last value does. In between, the earlier key's ease shapes
// the way: with a linear ease, keys of 0 at frame 0 and 50 at frame 10 give `base` + 20 at frame
// 4. The next key is strictly later than `frame`, so the division is never by zero.
double Track::valueAt(int frame) const {
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) return base + next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return base + last.value;
    const double share = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return base + std::lerp(last.value, next->value, last.ease(share));
}

SymbolNode parseSymbol(const std::string& description, const fs::path& folder) {
    return readNode(json::parse(description), folder);
}

}  // namespace kuorimo

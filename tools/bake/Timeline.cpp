/*
 * Reads the timeline attributes for two uses. describeTimeline() parses them into JSON for the
 * game and throws on unknown words or frames out of range. freeze() applies them to the tree
 * itself for one moment and removes data-show and data-keys, which leaves a still. Both share the
 * parsers for shows and keys, and frames count from 1.
 */
#include "bake/Timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bake/Attributes.h"

namespace kuorimo::bake {
namespace {

using nlohmann::json;

// Also stands for the open end of a range.
constexpr int kLastFrame = 100000;

// The allowed words are one space-separated list; the last argument only names their kind in the
// message.
void require(const std::string& word, std::string_view allowed, const char* what) {
    if (std::ranges::count(split(allowed, " "), word) == 0) {
        throw std::runtime_error(fmt::format("unknown {} \"{}\"", what, word));
    }
}

// Both ends count: a clip of 10 frames accepts 1 to 10.
int toFrame(const std::string& text, int frames = kLastFrame) {
    const int frame = static_cast<int>(toNumber(text));
    if (frame < 1 || frame > frames) throw std::runtime_error("the clip has no frame " + text);
    return frame;
}

/// "2: a b; 9: c" as the words of each frame.
std::map<int, std::vector<std::string>> wordsByFrame(std::string_view text, int frames = kLastFrame) {
    // The map puts entries in frame order however they were written. If a frame is given twice,
    // the later entry replaces the earlier.
    std::map<int, std::vector<std::string>> words;
    for (const auto& entry : split(text, ";")) {
        const auto halves = split(entry, ":");
        if (halves.size() != 2) throw std::runtime_error("\"" + entry + "\" should read \"frame: words\"");
        words[toFrame(halves[0], frames)] = split(halves[1], " \n");
    }
    return words;
}

json parseShow(std::string_view text) {
    json ranges = json::array();
    for (const auto& range : split(text, ", ")) {
        const auto ends = split(range, "-");
        if (ends.empty()) throw std::runtime_error("bad data-show \"" + range + "\"");
        // "3" gives [3, 3], "3-5" gives [3, 5] and "3-" gives [3, 100000].
        ranges.push_back({toFrame(ends.front()), range.back() == '-' ? kLastFrame : toFrame(ends.back())});
    }
    return ranges;
}

/// One list of [frame, value, ease] for each property.
json parseKeys(std::string_view text) {
    json tracks = json::object();
    for (const auto& [frame, words] : wordsByFrame(text)) {
        // The ease starts afresh at linear on each frame; it does not carry over from the key
        // before.
        std::map<std::string, std::string> values{{"ease", "linear"}};
        for (const auto& word : words) {
            const auto pair = split(word, "=");
            if (pair.size() != 2) throw std::runtime_error("\"" + word + "\" should read \"property=value\"");
            require(pair[0], "x y scale scaleX scaleY rotation alpha ease", "property");
            // scale is short for both axes and never gets a track of its own. Among words that set
            // the same axis, the last one wins.
            if (pair[0] == "scale") values["scaleX"] = pair[1];
            values[pair[0] == "scale" ? "scaleY" : pair[0]] = pair[1];
        }
        // Taken out of the map so that the loop below sees only properties. "1: x=5 ease=quadIn;
        // 10: x=20" gives x the keys [1, 5, quadIn] and [10, 20, linear].
        const std::string ease = values.extract("ease").mapped();
        require(ease, "linear hold quadIn quadOut quadInOut cubicOut sineInOut backOut", "ease");
        for (const auto& [property, value] : values) tracks[property].push_back({frame, toNumber(value), ease});
    }
    return tracks;
}

json parseClip(pugi::xml_node element) {
    const int frames = toFrame(element.attribute("data-frames").value());
    json clip{{"frames", frames}, {"labels", json::object()}, {"scripts", json::array()}};
    for (const auto& label : split(element.attribute("data-labels").value(), " ,;")) {
        const auto pair = split(label, ":");
        if (pair.size() != 2) throw std::runtime_error("\"" + label + "\" should read \"label:frame\"");
        clip["labels"][pair[0]] = toFrame(pair[1], frames);
    }
    for (const auto& [frame, words] : wordsByFrame(element.attribute("data-script").value(), frames)) {
        for (const auto& word : words) {
            auto action = split(word, "=");
            // An action without "=" gets an empty argument, so each script entry has three parts:
            // stop on frame 9 becomes [9, "stop", ""].
            action.resize(2);
            require(action[0], "stop play show hide remove goto", "action");
            // Called for its range check alone; the argument is stored as text.
            if (action[0] == "goto") toFrame(action[1], frames);
            clip["scripts"].push_back({frame, action[0], action[1]});
        }
    }
    return clip;
}

/// Eases are left out: a still only has to be right on and near its keys.
double valueAt(const json& tracks, const char* property, int frame, double fallback) {
    // A property without keys keeps the fallback.
    if (!tracks.contains(property)) return fallback;
    const auto& keys = tracks[property];
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const double from = keys[i][0], to = keys[i + 1][0];
        // Finds the first pair whose second key is still ahead. With 0 on frame 1 and 100 on frame
        // 11, frame 6 gives 50. Before the first key the share is held at zero, so the first value
        // applies; from the last key on, the last value does. Keys must be in frame order, as
        // parseKeys() leaves them.
        if (frame >= to) continue;
        return std::lerp(keys[i][1].get<double>(), keys[i + 1][1].get<double>(),
                         std::max(0.0, (frame - from) / (to - from)));
    }
    return keys.back()[1];
}

void applyKeys(pugi::xml_node element, int frame) {
    const json tracks = parseKeys(element.attribute("data-keys").value());
    const auto value = [&](const char* name, double fallback) { return valueAt(tracks, name, frame, fallback); };
    const auto [x, y] = originOf(element);
    // Without alpha keys the element's own opacity stays.
    if (tracks.contains("alpha")) setAttribute(element, "opacity", std::to_string(value("alpha", 1)));
    // Read from right to left: the origin moves to 0, 0, scale and rotation turn about it, it
    // moves back, and then the element's own transform and the keyed shift apply. The floor of
    // 0.001 keeps a scale of zero from making the matrix singular.
    setAttribute(
        element, "transform",
        fmt::format("translate({} {}) {} translate({} {}) rotate({}) scale({} {}) translate({} {})", value("x", 0),
                    value("y", 0), element.attribute("transform").value(), x, y, value("rotation", 0),
                    std::max(value("scaleX", 1), 0.001), std::max(value("scaleY", 1), 0.001), -x, -y));
}

bool isShownOn(pugi::xml_node element, int frame) {
    // Without the attribute an element counts as shown from frame 1 on.
    const json ranges = parseShow(element.attribute("data-show").as_string("1-"));
    return std::any_of(ranges.begin(), ranges.end(), [&](const json& r) { return r[0] <= frame && frame <= r[1]; });
}

// The search starts at the parent, since an element's own data-frames governs what is inside it
// and not the element.
bool isInsideClip(pugi::xml_node element) {
    return !inherited(element.parent(), "data-frames", "").empty();
}

}  // namespace

void describeTimeline(pugi::xml_node element, json& node) {
    if (element.attribute("data-frames")) {
        node["timeline"] = parseClip(element);
    } else if (element.attribute("data-script") || element.attribute("data-labels")) {
        throw std::runtime_error("data-script and data-labels need data-frames");
    }
    if (const auto show = element.attribute("data-show")) node["show"] = parseShow(show.value());
    if (const auto keys = element.attribute("data-keys")) node["keys"] = parseKeys(keys.value());
    // Show and keys refer to frames of an enclosing clip, so outside one they would have nothing
    // to follow.
    if ((node.contains("show") || node.contains("keys")) && !isInsideClip(element)) {
        throw std::runtime_error("data-show and data-keys need a clip (data-frames) around them");
    }
}

void freeze(pugi::xml_node element, const std::map<std::string, int>& frames, const std::set<std::string>& alwaysShown,
            int frame) {
    if (element.type() != pugi::node_element) return;
    // The svg element goes by "root" whatever its id.
    const std::string id = is(element, "svg") ? "root" : element.attribute("id").value();
    if (!isShownOn(element, frame) && !alwaysShown.contains(id)) setAttribute(element, "display", "none");
    if (element.attribute("data-keys")) applyKeys(element, frame);
    element.remove_attribute("data-show");
    element.remove_attribute("data-keys");
    // The order matters: the element's own show and keys were judged on the frame of the clip
    // around it, and only its children move to the clip's own frame. With door set to 5, the
    // contents of door are frozen on frame 5; a clip not named in the map stands on frame 1.
    if (element.attribute("data-frames")) frame = frames.contains(id) ? frames.at(id) : 1;
    for (const auto child : element.children()) freeze(child, frames, alwaysShown, frame);
}

}  // namespace kuorimo::bake

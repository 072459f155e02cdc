/*
 * Renders one still of a symbol: the source is checked by a cut without a folder, its clips are
 * frozen on the chosen frames, and the parsed tree is edited and rasterised whole.
 */
#include "bake/Preview.h"

#include <stdexcept>

#include "bake/Cutter.h"
#include "bake/Raster.h"
#include "bake/Timeline.h"

namespace kuorimo::bake {
namespace {

// The name "root" stands for the svg element itself, as it does in freeze().
pugi::xml_node elementNamed(pugi::xml_node root, const std::string& id) {
    const auto found = id == "root" ? root : root.find_node([&](auto e) { return id == e.attribute("id").value(); });
    if (!found) throw std::runtime_error("there is no child \"" + id + "\"");
    return found;
}

}  // namespace

void preview(const PreviewOptions& options) {
    const SvgSource source(options.source);
    const auto root = source.root();
    // Must precede freeze(), which removes the data-show and data-keys attributes checked here.
    Cutter(source, {}).cut();

    std::map<std::string, int> frames;
    for (const auto& entry : options.frames) {
        const auto pair = split(entry, "=");
        if (pair.size() != 2) throw std::runtime_error("\"" + entry + "\" should read \"clip=frame\"");
        // Called only to reject a name that no element has.
        elementNamed(root, pair[0]);
        frames[pair[0]] = static_cast<int>(toNumber(pair[1]));
    }
    freeze(root, frames, {});
    for (const auto& id : options.hidden) setAttribute(elementNamed(root, id), "display", "none");
    forEachElement(root, [&](pugi::xml_node element) {
        if (!isMarker(element)) return;
        // A style wins over presentation attributes such as fill.
        setAttribute(element, "style", options.marks ? "fill:none;stroke:#0f0;stroke-width:2" : "display:none");
    });
    Raster(toText(root), viewBoxOf(root), options.scale).writePng(options.output);
}

}  // namespace kuorimo::bake

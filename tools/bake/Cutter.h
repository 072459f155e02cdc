#pragma once

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/SvgSource.h"

namespace kuorimo::bake {

/// Cuts a symbol into the tree of children that the game can address and the layers of paint between them.
class Cutter {
public:
    /// With an empty folder the symbol is only checked: no layer is rendered.
    Cutter(const SvgSource& source, std::filesystem::path folder);

    /// Writes the layers into the folder and answers the symbol's description.
    nlohmann::json cut();

private:
    /// A node under construction, its origin in the file's coordinates, and the paint gathered for its next layer.
    struct Parent {
        nlohmann::json node;
        double x = 0, y = 0;
        std::vector<pugi::xml_node> paint;
    };

    nlohmann::json cutImage();
    nlohmann::json describeChild(pugi::xml_node element, const Parent& parent);
    void gather(pugi::xml_node element, Parent& parent);
    void flushLayer(Parent& parent);
    std::string layerSvg(const std::vector<pugi::xml_node>& paint) const;
    /// The file that holds this encoded layer: layers that came out the same share one, which the game then decodes
    /// once.
    std::string fileOf(const std::string& webp);

    pugi::xml_node root_;
    std::filesystem::path folder_;
    /// Each encoded layer written, with its file.
    std::map<std::string, std::string> files_;
};

}  // namespace kuorimo::bake

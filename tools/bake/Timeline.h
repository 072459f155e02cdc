#pragma once

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>

namespace kuorimo::bake {

/// Adds to a node's description what its element says of time: frames, labels, scripts, `data-show` and `data-keys`.
void describeTimeline(pugi::xml_node element, nlohmann::json& node);

/// Makes an element and all below it a still picture. Clips stand on the frame given for their id (the root's id is
/// "root"), else on frame 1. Elements whose id is in `alwaysShown` stay whatever their `data-show` says.
void freeze(pugi::xml_node element, const std::map<std::string, int>& frames, const std::set<std::string>& alwaysShown,
            int frame = 1);

}  // namespace kuorimo::bake

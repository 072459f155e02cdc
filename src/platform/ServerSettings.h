#pragma once

#include <string>

namespace kuorimo {

/// The hosts that the game talks to. The defaults can never resolve: the local server answers in their place.
struct ServerSettings {
    std::string apiHost = "api.kuorimo.invalid";
    std::string pushHost = "push.kuorimo.invalid";
    std::string webSite = "www.kuorimo.invalid";
};

}  // namespace kuorimo

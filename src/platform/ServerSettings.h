#pragma once

#include <string>

namespace kuorimo {

/// The hosts that the game talks to. The defaults can never resolve: the local server answers in their place.
struct ServerSettings {
    std::string apiHost = "api.kuorimo.invalid";
    std::string pushHost = "push.kuorimo.invalid";
    std::string webSite = "www.kuorimo.invalid";
    /// Links in a house ad to a host that holds this text stay inside the web view. Empty matches none.
    std::string clickTracker;
    /// A secret: it goes to the attribution extension and nowhere else.
    std::string attributionKey;
};

}  // namespace kuorimo

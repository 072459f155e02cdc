#pragma once

#include "ads/mediation/MaxEvent.h"
#include "services/ExtensionBridge.h"

namespace kuorimo {

/// The bridge to the ad extension, or on the desktop to its simulation.
class Max : public ExtensionBridge {
public:
    static constexpr const char* EXTENSION_ID = "jp.zelkora.Max";

    explicit Max(const Core& core) : ExtensionBridge(core, "Max", EXTENSION_ID, std::string(EXTENSION_ID) + ".") {}

    Signal<const MaxEvent&> event;

    /// Throws when the extension is missing.
    void setup();

    using ExtensionBridge::ask;
    using ExtensionBridge::call;
};

}  // namespace kuorimo

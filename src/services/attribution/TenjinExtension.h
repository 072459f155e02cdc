#pragma once

#include "core/Log.h"
#include "services/ExtensionBridge.h"

namespace kuorimo {

/// The bridge to the attribution extension. Until `setup`, every call is dropped.
class TenjinExtension : public ExtensionBridge {
public:
    static constexpr const char* EXTENSION_ID = "jp.zelkora.Tenjin";

    explicit TenjinExtension(const Core& core) : ExtensionBridge(core, "TenjinExtension", EXTENSION_ID, "ZKRTenjin") {
        if (!isSupported()) Log::logInfo("TenjinExtension", "Unsupported platform. All calls will be ignored.");
    }

    bool isSupported() const { return isPhone(); }
    void setup(const std::string& apiKey) {
        if (context) return;
        context = openExtension();
        try {
            call("Setup", {apiKey});
        } catch (...) {
            // Forgotten, so that the service's retry sets the extension up rather than skipping it.
            context.reset();
            throw;
        }
    }
    void optOut() { call("OptOut"); }
    void connect() { call("Connect"); }
    void updatePostbackConversionValue(int fine, const std::string& coarse, bool lockWindow) {
        call("UpdatePostbackConversionValue", {fine, coarse, lockWindow});
    }
};

}  // namespace kuorimo

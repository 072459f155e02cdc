/*
 * Looks up a native extension by id_, opens it and forwards calls to the open context, which
 * derived bridges keep in `context`.
 */
#include "services/ExtensionBridge.h"

#include "core/Log.h"
#include "core/Str.h"

namespace kuorimo {

std::string ExtensionBridge::extensionVersion() const {
    const auto* extensions = core.platform.phone.extensions;
    const auto descriptor = extensions != nullptr ? extensions->descriptor(id_) : std::nullopt;
    const auto version =
        descriptor ? Str::between(*descriptor, "<versionNumber>", "</versionNumber>") : std::optional<std::string>();
    // Both causes give the caller the same "ERROR"; only the log tells them apart.
    if (!version) {
        Log::logError(name_, std::string("getExtensionVersion() @ Error: ") +
                                 (descriptor ? "the descriptor names no version" : "the extension is not installed"));
    }
    return version.value_or("ERROR");
}

std::unique_ptr<ExtensionContext> ExtensionBridge::openExtension() const {
    auto* extensions = core.platform.phone.extensions;
    return extensions != nullptr ? extensions->open(id_) : nullptr;
}

ExtensionValue ExtensionBridge::call(const std::string& function, const ExtensionContext::Arguments& arguments) const {
    // The prefix is joined directly: "ZKRTenjin" and "Setup" call "ZKRTenjinSetup".
    return context ? context->call(prefix_ + function, arguments) : ExtensionValue();
}

}  // namespace kuorimo

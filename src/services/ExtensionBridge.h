#pragma once

#include "core/Core.h"

namespace kuorimo {

/// The game's end of a native extension. While no context is open, calls do nothing and answer nothing.
class ExtensionBridge {
public:
    /// The installed extension's version; "ERROR" when it cannot be read.
    std::string extensionVersion() const;

protected:
    /// `name` heads the bridge's log lines.
    ExtensionBridge(const Core& core, std::string name, std::string extensionId, std::string functionPrefix)
        : core(core), name_(std::move(name)), id_(std::move(extensionId)), prefix_(std::move(functionPrefix)) {}

    bool isPhone() const { return core.device.isIos || core.device.isAndroid; }
    /// Null when the extension is not installed.
    std::unique_ptr<ExtensionContext> openExtension() const;
    ExtensionValue call(const std::string& function, const ExtensionContext::Arguments& arguments = {}) const;
    bool ask(const std::string& function) const { return call(function) == ExtensionValue(true); }

    const Core& core;
    std::unique_ptr<ExtensionContext> context;

private:
    std::string name_, id_, prefix_;
};

}  // namespace kuorimo

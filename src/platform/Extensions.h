#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kuorimo {

using ExtensionValue = std::variant<std::monostate, bool, int, double, std::string>;

/// An open native extension: functions called by name, and status events coming back.
class ExtensionContext {
public:
    using Arguments = std::vector<ExtensionValue>;

    virtual ~ExtensionContext() = default;
    /// Throws when the extension rejects the call.
    virtual ExtensionValue call(const std::string& function, const Arguments& arguments) = 0;

    std::function<void(const std::string& code, const std::string& level)> onStatus = [](auto&&...) {};
};

/// The native extensions installed with a phone build.
class Extensions {
public:
    virtual ~Extensions() = default;
    /// Null when it is not installed.
    virtual std::unique_ptr<ExtensionContext> open(const std::string& id) = 0;
    /// The text of its "META-INF/ANE/extension.xml".
    virtual std::optional<std::string> descriptor(const std::string& id) const = 0;
};

}  // namespace kuorimo

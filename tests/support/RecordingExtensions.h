#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extensions.h"

namespace kuorimo::test {

/// Native extensions that only write down how they are called. The first call of `failsOnce`, if it is named, throws
/// as a failing native call does.
struct RecordingExtensions : Extensions {
    struct Context : ExtensionContext {
        explicit Context(RecordingExtensions& owner) : owner(owner) {}
        ExtensionValue call(const std::string& function, const Arguments& arguments) override {
            owner.calls.emplace_back(function, arguments);
            if (!owner.failsOnce.empty() && function == owner.failsOnce) {
                owner.failsOnce.clear();
                throw std::runtime_error(function + " failed");
            }
            return {};
        }
        RecordingExtensions& owner;
    };
    std::unique_ptr<ExtensionContext> open(const std::string&) override { return std::make_unique<Context>(*this); }
    std::optional<std::string> descriptor(const std::string&) const override { return std::nullopt; }

    /// The names of the functions called, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& [function, arguments] : calls) names.push_back(function);
        return names;
    }

    std::vector<std::pair<std::string, ExtensionContext::Arguments>> calls;
    std::string failsOnce;
};

}  // namespace kuorimo::test

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Device.h"
#include "platform/Extensions.h"

namespace kuorimo {

/// The consent extension's integers as texts. Android and iOS number several of them differently.
namespace ConsentCodes {

/// "unknown", "not_required", "required" or "obtained".
std::string consentStatus(int value, const Device& device);
std::string formStatus(int value);
std::string privacyOptionsRequirementStatus(const ExtensionValue& value);
std::string debugGeography(int value);
std::string requestErrorCode(int value);
std::string formErrorCode(int value, const Device& device);

}  // namespace ConsentCodes

/// Why a consent request failed.
struct FormError {
    /// -1, with an empty code, for an error that the bridge makes itself.
    int originalErrorCode = -1;
    std::string errorCode, message;

    std::string describe() const;
};

/// Reads the JSON level of a failure event. A refresh has codes of its own on iOS.
FormError readFormError(const std::string& level, bool ofRefresh, const Device& device);

/// The parameters of a consent refresh.
struct ConsentRequestParameters {
    struct DebugSettings {
        std::optional<int> debugGeography;
        std::vector<std::string> testDeviceHashedIds;
    };

    bool tagForUnderAgeOfConsent = false;
    std::optional<std::string> adMobAppId = {};
    std::optional<DebugSettings> consentDebugSettings = {};

    std::string toJson() const;
};

}  // namespace kuorimo

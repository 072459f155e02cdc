/*
 * Turns the consent extension's numeric codes into texts, reads its error events and writes the
 * request parameters as JSON. The code tables all go through convert, which logs a number it does
 * not know instead of failing. Some codes mean different things on Android and iOS, so those
 * functions also take the device.
 */
#include "services/consent/ConsentCodes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

#include "core/Log.h"

namespace kuorimo {
namespace {

std::string convert(const char* table, int value, const std::map<int, const char*>& texts,
                    const char* fallback = nullptr) {
    if (texts.contains(value)) return texts.at(value);
    Log::logWarning("UMP", fmt::format("{}.convert() @ Unsupported value => {}", table, value));
    // Without a fallback the caller gets the number as text, so an unknown 9 comes back as "9".
    return fallback != nullptr ? fallback : std::to_string(value);
}

}  // namespace

std::string ConsentCodes::consentStatus(int value, const Device& device) {
    // The platforms swap these two: 1 is "required" on iOS but "not_required" on Android.
    const int required = device.isAndroid ? 2 : 1, notRequired = device.isAndroid ? 1 : 2;
    return convert("ConsentStatus", value,
                   {{0, "unknown"}, {required, "required"}, {notRequired, "not_required"}, {3, "obtained"}}, "unknown");
}

std::string ConsentCodes::formStatus(int value) {
    return convert("FormStatus", value, {{0, "unknown"}, {1, "available"}, {2, "unavailable"}});
}

std::string ConsentCodes::privacyOptionsRequirementStatus(const ExtensionValue& value) {
    static const std::map<ExtensionValue, int> numbers{{"UNKNOWN", 0}, {"NOT_REQUIRED", 1}, {"REQUIRED", 2}};
    const auto* given = std::get_if<int>(&value);
    // The value may come as a number or as a name. Anything else becomes -1, which yields
    // "unknown" with a warning, whereas a real 0 yields it silently.
    const int number = given != nullptr ? *given : numbers.contains(value) ? numbers.at(value) : -1;
    return convert("PrivacyOptionsRequirementStatus", number, {{0, "unknown"}, {1, "not_required"}, {2, "required"}},
                   "unknown");
}

std::string ConsentCodes::debugGeography(int value) {
    return convert("DebugGeography", value, {{0, "disabled"}, {1, "eea"}, {2, "not_eea"}});
}

std::string ConsentCodes::requestErrorCode(int value) {
    return convert("RequestErrorCode", value,
                   {{1, "internal"}, {2, "invalid_app_id"}, {3, "network"}, {4, "misconfiguration"}});
}

std::string ConsentCodes::formErrorCode(int value, const Device& device) {
    // Stays empty on a device that is neither Android nor iOS, so each code there is logged and
    // returned as its number.
    std::map<int, const char*> texts;
    if (device.isAndroid)
        texts = {{1, "internal_error"}, {2, "internet_error"}, {3, "invalid_operation"}, {4, "timeout"}};
    if (device.isIos) {
        texts = {{5, "internal_error"},
                 {6, "already_used"},
                 {7, "unavailable"},
                 {8, "timeout"},
                 {9, "invalid_view_controller"}};
    }
    return convert("FormErrorCode", value, texts);
}

std::string FormError::describe() const {
    return fmt::format("ErrorCode: {}, Message: {}, OriginalCode: {}", errorCode, message, originalErrorCode);
}

FormError readFormError(const std::string& level, bool ofRefresh, const Device& device) {
    try {
        const auto json = nlohmann::json::parse(level);
        // A missing error_code makes at() throw and ends in the catch below; one that is present
        // but not an integer gives -1 and keeps the message.
        const int code = json.at("error_code").is_number_integer() ? json["error_code"].get<int>() : -1;
        return {code,
                ofRefresh && device.isIos ? ConsentCodes::requestErrorCode(code)
                                          : ConsentCodes::formErrorCode(code, device),
                json.value("message", "")};
    } catch (const nlohmann::json::exception&) {
        // Still reported, or whoever waits for the outcome would wait for ever.
        return {-1, "", "Malformed status event."};
    }
}

std::string ConsentRequestParameters::toJson() const {
    // The age tag is always written, while optional settings that are not set leave out their key
    // altogether.
    nlohmann::json json{{"tagForUnderAgeOfConsent", tagForUnderAgeOfConsent}};
    if (adMobAppId) json["adMobAppId"] = *adMobAppId;
    if (const auto& settings = consentDebugSettings) {
        // Starts as an empty object, so debug settings with nothing filled in are written as {}
        // and not as null.
        auto& debug = json["consentDebugSettings"] = nlohmann::json::object();
        if (!settings->testDeviceHashedIds.empty()) debug["testDeviceHashedIds"] = settings->testDeviceHashedIds;
        if (settings->debugGeography) debug["debugGeography"] = *settings->debugGeography;
    }
    return json.dump();
}

}  // namespace kuorimo

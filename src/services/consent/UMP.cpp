/*
 * Turns calls on the consent extension into typed answers and its status events into three
 * signals. Phones open the real extension and other devices get the stub, which raises the same
 * success events. A failure arrives as JSON and leaves as a FormError, while success leaves as
 * nothing.
 */
#include "services/consent/UMP.h"

#include "core/Log.h"
#include "services/consent/UMPStub.h"

namespace kuorimo {

// The stub matches function names by endings such as ".Show", so the prefix has to end in a dot.
UMP::UMP(const Core& core) : ExtensionBridge(core, "UMP", EXTENSION_ID, std::string(EXTENSION_ID) + ".") {
    context = isPhone() ? openExtension() : std::make_unique<UMPStub>();
    // The handler is bound to this object's address, so the bridge has to stay where it was built
    // while the context can raise events.
    if (context) context->onStatus = std::bind_front(&UMP::onStatusEventHandler, this);
}

void UMP::requestConsentInfoUpdate(const ConsentRequestParameters& parameters) {
    call("RequestConsentInfoUpdate", {parameters.toJson()});
}

void UMP::loadConsentForm() {
    // Without a context no event can arrive, so the failure is reported here; otherwise
    // showConsentForm() would wait for good.
    if (!context) consentFormLoaded.emit(FormError{-1, "", "Context is null."});
    call("LoadConsentForm");
}

std::string UMP::getConsentStatus() const {
    return ConsentCodes::consentStatus(askNumber("GetConsentStatus"), core.device);
}

std::string UMP::getPrivacyOptionsRequirementStatus() const {
    return context ? ConsentCodes::privacyOptionsRequirementStatus(call("GetPrivacyOptionsRequirementStatus"))
                   : "unknown";
}

std::string UMP::getDebugGeography() const {
    return ConsentCodes::debugGeography(askNumber("GetDebugGeography"));
}

bool UMP::isConsentFormAvailable() const {
    return core.device.isIos ? ConsentCodes::formStatus(askNumber("GetFormStatus")) == "available"
                             : ask("IsConsentFormAvailable");
}

void UMP::onStatusEventHandler(const std::string& code, const std::string& level) {
    const auto failure = [&](bool ofRefresh) { return readFormError(level, ofRefresh, core.device); };
    // Routed by the part of the code that names the step; an unknown outcome of a known step is dropped.
    if (code.find("consent_info_") != std::string::npos) {
        if (code == "consent_info_update_success") consentInfoUpdated.emit(std::nullopt);
        if (code == "consent_info_update_failure") consentInfoUpdated.emit(failure(true));
    } else if (code.find("consent_form_load_") != std::string::npos) {
        if (code == "consent_form_load_success") consentFormLoaded.emit(std::nullopt);
        if (code == "consent_form_load_failure") consentFormLoaded.emit(failure(false));
    } else if (code.find("consent_form_dismissed") != std::string::npos) {
        // An empty level means that the form closed without an error.
        consentFormDismissed.emit(level.empty() ? std::nullopt : std::optional(failure(false)));
    } else if (!code.empty()) {
        Log::logWarning("UMP", "onStatusEventHandler() @ Received unsupported status event. EventCode: " + code);
    }
}

int UMP::askNumber(const std::string& function) const {
    const auto answer = call(function);
    // An answer that is no integer counts as 0.
    return std::holds_alternative<int>(answer) ? std::get<int>(answer) : 0;
}

}  // namespace kuorimo

/*
 * Asks the consent extension for its state directly and delivers the outcome of a refresh, a load
 * or a dismissal through signals, to which a listener has to connect before it makes the request.
 */
#pragma once

#include "services/ExtensionBridge.h"
#include "services/consent/ConsentCodes.h"

namespace kuorimo {

/// The bridge to the consent extension.
class UMP : public ExtensionBridge {
public:
    static constexpr const char* EXTENSION_ID = "jp.zelkora.UMP";
    /// Carries the error, or nothing on success.
    using Outcome = Signal<const std::optional<FormError>&>;

    explicit UMP(const Core& core);

    Outcome consentInfoUpdated, consentFormLoaded, consentFormDismissed;

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters);
    void loadConsentForm();
    // The form has to be loaded first; the end of the showing is told through
    // consentFormDismissed.
    void show() { call("Show"); }

    std::string getConsentStatus() const;
    std::string getPrivacyOptionsRequirementStatus() const;
    std::string getDebugGeography() const;
    bool isTestDevice() const { return ask("IsTestDevice"); }
    bool canRequestAds() const { return ask("CanRequestAds"); }
    bool isConsentFormAvailable() const;

    void onStatusEventHandler(const std::string& code, const std::string& level);

private:
    int askNumber(const std::string& function) const;
};

}  // namespace kuorimo

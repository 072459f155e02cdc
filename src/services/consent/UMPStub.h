#pragma once

#include "platform/Extensions.h"

namespace kuorimo {

/// Stands in for the consent extension on the desktop: no consent is needed, and every request is answered at once.
class UMPStub : public ExtensionContext {
public:
    ExtensionValue call(const std::string& function, const Arguments&) override {
        constexpr int kNotRequired = 2, kPrivacyOptionsNotRequired = 1;
        if (function.ends_with(".RequestConsentInfoUpdate")) onStatus("consent_info_update_success", "");
        if (function.ends_with(".LoadConsentForm")) onStatus("consent_form_load_success", "");
        if (function.ends_with(".Show")) onStatus("consent_form_dismissed", "");
        if (function.ends_with(".GetConsentStatus")) return kNotRequired;
        if (function.ends_with(".GetPrivacyOptionsRequirementStatus")) return kPrivacyOptionsNotRequired;
        return function.ends_with(".CanRequestAds") || function.ends_with(".IsConsentFormAvailable");
    }
};

}  // namespace kuorimo

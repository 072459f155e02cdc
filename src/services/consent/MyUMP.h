#pragma once

#include "core/BaseClass.h"
#include "services/consent/UMP.h"

namespace kuorimo {

/// Refreshes the player's consent status, shows the consent form and says what may be done.
class MyUMP : public BaseClass {
public:
    explicit MyUMP(const Core& core);

    /// Network failures are retried without limit; the callback runs once, on success or any other failure.
    void requestConsentInfoUpdate(const std::function<void(bool)>& callback);
    /// The callback runs once the form is dismissed or has turned out not to be available.
    void showConsentForm(const std::function<void()>& callback);

    bool isConsentRequired() const { return status("isConsentRequired") == "required"; }
    bool isConsentObtained() const;
    bool canRequestAds() const { return bridge_.canRequestAds(); }

private:
    std::string status(const std::string& asker) const;
    void retryConsentInfoUpdate();
    void logStatus(const std::string& where) const;

    const Core& core_;
    UMP bridge_;
    int retryCount_ = 0;
};

}  // namespace kuorimo

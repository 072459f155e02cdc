#pragma once

#include "core/BaseClass.h"
#include "core/Core.h"

namespace kuorimo {

/// Asks for tracking authorisation and fetches the advertising identifier, without which no ad is requested.
class MyIDFA : public BaseClass {
public:
    explicit MyIDFA(const Core& core) : BaseClass("MyIDFA"), core_(core), tracking_(core.platform.phone.tracking) {}

    bool hasAuthorisation() const { return status() == Authorisation::Authorised; }
    bool isAuthorisationRequired() const { return status() == Authorisation::NotDetermined; }
    /// Calls back at once when the player has already decided.
    void requestAuthorisation(const std::function<void()>& callback);
    /// Calls back when the fetch has ended, well or not.
    void getIDFA(const std::function<void()>& callback);
    const std::optional<std::string>& idfa() const { return idfa_; }

private:
    Authorisation status() const { return tracking_ != nullptr ? tracking_->status() : Authorisation::Denied; }

    const Core& core_;
    Tracking* tracking_;
    std::optional<std::string> idfa_;
    std::function<void()> idfaCallback_;
};

}  // namespace kuorimo

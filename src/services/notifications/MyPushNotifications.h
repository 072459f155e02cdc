#pragma once

#include "core/ApiHelper.h"
#include "save/SystemBaseClass.h"

namespace kuorimo {

/// Asks for push permission, registers the device and keeps the push server told of its token.
class MyPushNotifications : public SystemBaseClass {
public:
    MyPushNotifications(const Core& core, MySqlLite& so);

    bool hasAuthorisation() const { return push_ != nullptr && push_->status() == Authorisation::Authorised; }
    bool isAuthorisationRequired() const { return push_ != nullptr && push_->status() == Authorisation::NotDetermined; }
    /// Each of these calls back exactly once.
    void requestAuthorisation(const std::function<void()>& callback);
    void registerDevice(const std::function<void()>& callback);
    /// Registers if the player has allowed notifications in the meantime.
    void checkAuthStatusUpdate();

private:
    void tokenUpdateCheck(const std::string& token);
    void sendToken(const std::string& token, const std::string& oldToken);

    Push* push_;
    ApiHelper request_;
    bool registeringOrRegistered_ = false;
};

}  // namespace kuorimo

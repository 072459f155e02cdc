#pragma once

#include "core/BaseClass.h"
#include "services/analytics/MyAnalytics.h"

namespace kuorimo {

/// Schedules local notifications. The game does not switch it on.
class MyNotifications : public BaseClass {
public:
    MyNotifications(const Core& core, MyAnalytics& analytics)
        : BaseClass("MyNotifications"), core_(core), analytics_(analytics) {}

    void initialize();
    void reserveNotification(const std::string& title, const std::string& message, int delaySec);
    void cancelReservedNotifications();

private:
    const Core& core_;
    MyAnalytics& analytics_;
    /// Null until switched on.
    LocalNotifications* service_ = nullptr;
};

}  // namespace kuorimo

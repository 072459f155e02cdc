/*
 * Hands local notifications to the phone's service, which initialize() looks up and sets up. Until
 * then, and on a device without the service, service_ is null: a reservation is refused with a
 * warning and a cancellation does nothing. A notification that launched the app is reported to
 * analytics.
 */
#include "services/notifications/MyNotifications.h"

#include <fmt/format.h>

#include "core/Random.h"

namespace kuorimo {
namespace {

constexpr const char* kChannel = "app_channel";

}  // namespace

void MyNotifications::initialize() {
    service_ = core_.platform.phone.notifications;
    if (service_ == nullptr) {
        logInfo("init() @ この端末はサポートされていません。");
        return;
    }
    service_->setup({kChannel, "アプリからのお知らせ"}, guard([this](const NotificationEvent& event) {
                        logInfo(fmt::format("notificationHandler() @ applicationState: {}, startup: {}",
                                            event.applicationState, event.startup));
                        // Events that did not launch the app are logged and go no further.
                        if (!event.startup) return;
                        logInfo("notificationHandler() @ 通知からアプリを起動した。");
                        analytics_.sendEvent("SYS_StartupFromNotification");
                    }));
}

void MyNotifications::reserveNotification(const std::string& title, const std::string& message, int delaySec) {
    if (service_ == nullptr) return logWarning("reserveNotification() @ 通知機能が有効化されていません。");
    if (!service_->isPermitted()) return logWarning("reserveNotification() @ 通知が許可されていません。");
    logInfo(fmt::format("reserveNotification() @ 通知を予約。title: {}, message: {}, delaySec: {}", title, message,
                        delaySec));
    if (title.empty() || message.empty() || delaySec <= 0) {
        return logWarning("reserveNotification() @ パラメータに不備があります。");
    }
    // Starting from 1 keeps 0 out, and the upper half of the range turns negative in the cast:
    // UINT32_MAX becomes -1. The id is not kept, so reservations can only be withdrawn all at
    // once.
    const auto id = static_cast<int32_t>(Random::range<uint32_t>(core_.runtime.random, 1, UINT32_MAX));
    service_->schedule({id, kChannel, "ic_stat_zk_default", title, message, delaySec});
}

void MyNotifications::cancelReservedNotifications() {
    if (service_ == nullptr) return;
    service_->cancelAll();
    if (core_.device.isAndroid) service_->setBadgeNumber(0);
}

}  // namespace kuorimo

/*
 * Registers the device for push and uploads its token to the push server. A registration yields
 * the token, tokenUpdateCheck() compares it with the stored one, and sendToken() posts it when the
 * last successful upload lies too far back. The token and the upload time are kept in the
 * database, so an unchanged token is not sent at every start. Without a push service nothing is
 * registered or sent.
 */
#include "services/notifications/MyPushNotifications.h"

#include <fmt/format.h>

#include "core/Url.h"

namespace kuorimo {
namespace {

// Seven days, or 604,800,000 ms.
constexpr int64_t kTokenResendMs = 7LL * 24 * 60 * 60 * 1000;
constexpr int kMostRetries = 2;
constexpr const char* kTokenKey = "System.FCMToken";
constexpr const char* kSentAtKey = "System.FCMTokenSentAt";

}  // namespace

MyPushNotifications::MyPushNotifications(const Core& core, MySqlLite& so)
    : SystemBaseClass("MyPushNotifications", core, so),
      push_(core.platform.phone.push),
      request_(core, "MyPushNotifications_API") {
    if (push_ == nullptr) {
        logInfo("init() @ この端末はサポートされていません。");
        return;
    }
    request_.setMethod(HttpMethod::Post);
    request_.errorHandler = [this](const std::string&, int, int retryCount) {
        if (retryCount >= kMostRetries) request_.abortRequest();
    };
    push_->setup({"NEWS", "OPEN", "開く", {{"news_channel", "新作のお知らせ"}, {"default_channel", "その他"}}},
                 guard([this](const NotificationEvent& event) {
                     logInfo(fmt::format("notificationHandler() @ Notification: [{}] state={} startup={}", event.type,
                                         event.applicationState, event.startup));
                 }));
}

void MyPushNotifications::requestAuthorisation(const std::function<void()>& callback) {
    if (!isAuthorisationRequired()) return callback();
    push_->request(guard([this, callback] {
        logInfo(std::string("requestAuthorisation() @ 承認情報更新。 authStatus: ") +
                (hasAuthorisation() ? "authorised" : "denied"));
        callback();
    }));
}

void MyPushNotifications::registerDevice(const std::function<void()>& callback) {
    if (push_ == nullptr) logWarning("register() @ スキップ: 初期化されていない");
    // The first call sets the flag, so later ones call back at once, even while the registration
    // is still under way. With a null push_ the test stops short and the flag stays false.
    if (push_ == nullptr || std::exchange(registeringOrRegistered_, true)) {
        callback();
        return;
    }
    logInfo("registeringHandler() @ サービス登録開始...");
    push_->registerDevice(guard([this, callback](const std::optional<std::string>& token) {
        // A failure clears the flag, which lets the next registerDevice() try again.
        registeringOrRegistered_ = token.has_value();
        token ? tokenUpdateCheck(*token) : logError("registerFailedHandler() @ サービス登録失敗。");
        callback();
    }));
}

void MyPushNotifications::checkAuthStatusUpdate() {
    if (hasAuthorisation()) registerDevice([] {});
}

void MyPushNotifications::tokenUpdateCheck(const std::string& token) {
    // Read before the new token replaces it, as sendToken() passes the old one along.
    const auto oldToken = getFromDB(kTokenKey).toText();
    if (token != oldToken) {
        // Without an upload time, a new token whose upload fails is sent again at the next start.
        setForDB(kSentAtKey, "");
        setForDB(kTokenKey, token, true);
    }
    // An unchanged token sent 6 days ago (518,400,000 ms) is left alone; from 7 days on it is sent
    // again.
    if (core.platform.clock.epochMs() - getFromDB(kSentAtKey).toInt64() >= kTokenResendMs) sendToken(token, oldToken);
}

void MyPushNotifications::sendToken(const std::string& token, const std::string& oldToken) {
    const bool development = core.platform.files.exists(core.runtime.package.path("dev.env"));
    Url::Query query{{"app_id", std::to_string(AppInfo::appID)},
                     {"os", core.device.osName()},
                     {"env", development ? "development" : "production"},
                     {"token", token}};
    // A first token has no predecessor, and a repeated one equals the stored token, so neither
    // names an old one.
    if (!oldToken.empty() && oldToken != token) query.emplace_back("old_token", oldToken);
    logInfo("sendToken() @ トークン送信");
    // Only a successful upload sets the time, so a failed one leaves the token due at the next
    // check.
    request_.successHandler = [this](const std::string&) { setForDB(kSentAtKey, core.platform.clock.epochMs(), true); };
    request_.setUrl(Url::https(core.platform.servers.pushHost, "/api/v1/firebase_token", query));
    request_.sendRequest();
}

}  // namespace kuorimo

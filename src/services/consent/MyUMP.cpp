/*
 * Runs the refresh and the form as one-off exchanges over the bridge: each connects handlers to
 * the bridge's signals, starts the request and disconnects when it is over. A refresh that fails
 * for want of a network stays connected and is asked again after a growing delay. A form has to
 * load, be available and be dismissed before its caller hears back; a failure on the way ends the
 * wait early.
 */
#include "services/consent/MyUMP.h"

#include <fmt/format.h>

namespace kuorimo {

MyUMP::MyUMP(const Core& core) : BaseClass("MyUMP"), core_(core), bridge_(core) {
    logInfo("UMP.VERSION: " + bridge_.extensionVersion());
}

void MyUMP::requestConsentInfoUpdate(const std::function<void(bool)>& callback) {
    logInfo("requestConsentInfoUpdate() @ セットアップ開始");
    bridge_.consentInfoUpdated.connect(*this, [this, callback](const std::optional<FormError>& error) {
        if (error) logError("requestConsentInfoUpdate() @ 同意情報の更新に失敗。" + error->describe());
        // The network failure has a different text on iOS. The handler stays connected through a
        // retry, so the next answer comes here with the same callback.
        if (error && error->errorCode == (core_.device.isIos ? "network" : "internet_error")) {
            retryConsentInfoUpdate();
            return;
        }
        logStatus("requestConsentInfoUpdate()");
        bridge_.consentInfoUpdated.disconnect(*this);
        callback(!error);
    });
    bridge_.requestConsentInfoUpdate({});
}

void MyUMP::retryConsentInfoUpdate() {
    // The wait doubles from 1000 ms at the first retry (500 << 1) to 32000 ms at the sixth (500 <<
    // 6), where the cap holds it.
    const int delayMs = 500 << std::min(++retryCount_, 6);
    logInfo(fmt::format("requestConsentInfoUpdate() @ リトライ待機中... (試行回数:{}, 遅延:{}ミリ秒)", retryCount_,
                        delayMs));
    core_.runtime.timers.after(*this, delayMs, [this] { bridge_.requestConsentInfoUpdate({}); });
}

void MyUMP::showConsentForm(const std::function<void()>& callback) {
    // Both handlers are connected before the load starts, since the desktop stub answers inside
    // the call itself.
    bridge_.consentFormDismissed.connect(*this, [this, callback](const std::optional<FormError>& error) {
        if (error) logError("consentFormDismissedHandler() @ 同意フォームの表示エラー。\n" + error->describe());
        logStatus("consentFormDismissedHandler()");
        bridge_.consentFormDismissed.disconnect(*this);
        callback();
    });
    bridge_.consentFormLoaded.connect(*this, [this, callback](const std::optional<FormError>& error) {
        bridge_.consentFormLoaded.disconnect(*this);
        if (!error && bridge_.isConsentFormAvailable()) {
            bridge_.show();
            return;
        }
        logError(error ? "consentFormLoadFailureHandler() @ 同意フォームのロード失敗。\n" + error->describe()
                       : "consentFormLoadSuccessHandler() @ 同意フォーム利用不可");
        // No form will be shown, so no dismissal can follow; the handler waiting for it goes too.
        bridge_.consentFormDismissed.disconnect(*this);
        callback();
    });
    bridge_.loadConsentForm();
}

bool MyUMP::isConsentObtained() const {
    const auto current = status("isConsentObtained");
    // Consent that is not needed counts as obtained.
    return current == "obtained" || current == "not_required";
}

std::string MyUMP::status(const std::string& asker) const {
    auto current = bridge_.getConsentStatus();
    if (current == "unknown") {
        logWarning(asker + "() @ 同意ステータスが Unknown でした。セットアップが未完了の可能性があります。");
    }
    return current;
}

void MyUMP::logStatus(const std::string& where) const {
    logDebug(fmt::format(
        "{} @ ステータス\nTest Device => {}\nDebug Geography => {}\nConsent Status => {}\nConsent Form Available => "
        "{}\n"
        "Privacy Options Requirement Status => {}\nCan Request Ads => {}",
        where, bridge_.isTestDevice(), bridge_.getDebugGeography(), bridge_.getConsentStatus(),
        bridge_.isConsentFormAvailable(), bridge_.getPrivacyOptionsRequirementStatus(), bridge_.canRequestAds()));
}

}  // namespace kuorimo

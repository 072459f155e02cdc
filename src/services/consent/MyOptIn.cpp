/*
 * Lines up the undecided permission questions in chain_ and asks them one after another, each
 * answer leading back to callNextOptIn(). The line-up is made when the consent refresh answers or,
 * if that is slower, by call(). canCallNext_ holds the steps back until call(), unless nothing is
 * left to ask. Once the chain is empty, the completion runs.
 */
#include "services/consent/MyOptIn.h"

#include <fmt/format.h>

namespace kuorimo {

void MyOptIn::setupUMP() {
    // Once the steps have started, a late refresh must not line them up again, so it only reruns
    // the completion.
    const auto onRefreshed = [this](bool) { called_ ? completion_() : setupRequiredOptIn(); };
    core_.device.isWindows ? onRefreshed(true) : ump_.requestConsentInfoUpdate(onRefreshed);
}

void MyOptIn::setupRequiredOptIn() {
    canCallNext_ = false;
    if (push_.hasAuthorisation()) registerPush();
    if (!idfa_.isAuthorisationRequired()) getIDFARequest();
    if (push_.isAuthorisationRequired()) chain_.push_back(&MyOptIn::optInPush);
    if (idfa_.isAuthorisationRequired()) chain_.push_back(&MyOptIn::optInIDFA);
    if (ump_.isConsentRequired()) chain_.push_back(&MyOptIn::optInUMP);
    isSetUp_ = true;
    canCallNext_ = chain_.empty();
    callNextOptIn();
}

void MyOptIn::call() {
    if (called_ || completed_) return;
    logInfo("call() @ オプトイン開始");
    if (!isSetUp_) setupRequiredOptIn();
    if (completed_) return;
    called_ = canCallNext_ = true;
    callNextOptIn();
}

void MyOptIn::onActivate() {
    BaseClass::onActivate();
    // waiting_ is emptied first, so the next activation does not run the same step again.
    if (const Step step = std::exchange(waiting_, nullptr)) (this->*step)();
}

void MyOptIn::callNextOptIn() {
    if (!canCallNext_) return;
    if (chain_.empty()) {
        completion_();
        completed_ = true;
        return;
    }
    const Step step = chain_.front();
    chain_.pop_front();
    if (isActive) {
        (this->*step)();
    } else {
        waiting_ = step;
    }
}

void MyOptIn::optInPush() {
    logInfo("optInPush() @ プッシュ通知オプトイン開始");
    push_.requestAuthorisation([this] {
        callNextOptIn();
        registerPush();
    });
}

void MyOptIn::optInIDFA() {
    logInfo("optInIDFA() @ IDFA オプトイン開始");
    idfa_.requestAuthorisation([this] { getIDFARequest(); });
}

void MyOptIn::optInUMP() {
    logInfo("optInUMP() @ UMP オプトイン開始");
    // Read afresh, because the tracking answer may have come since the step was lined up: a denied
    // authorisation skips the form even when consent is required.
    const bool authorised = idfa_.hasAuthorisation(), required = ump_.isConsentRequired();
    if (authorised && required) {
        ump_.showConsentForm([this] { callNextOptIn(); });
        return;
    }
    logInfo(
        fmt::format("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: {}, UMP Required: {})", authorised, required));
    callNextOptIn();
}

void MyOptIn::registerPush() {
    logInfo("registerPush @ プッシュ通知サービス登録開始...");
    push_.registerDevice([this] { logInfo("registerPush @ プッシュ通知サービス登録完了"); });
}

void MyOptIn::getIDFARequest() {
    idfa_.getIDFA([this] { callNextOptIn(); });
}

}  // namespace kuorimo

/*
 * Asks for tracking permission while it is undecided and fetches the identifier into idfa_;
 * without a tracking service the status reads as denied, so nothing is asked.
 */
#include "services/consent/MyIDFA.h"

#include "core/Str.h"

namespace kuorimo {

void MyIDFA::requestAuthorisation(const std::function<void()>& callback) {
    // A null tracking_ also ends here, since status() then answers Denied, so the request below
    // can rely on the pointer.
    if (!isAuthorisationRequired()) {
        callback();
        return;
    }
    tracking_->request(guard([this, callback] {
        logInfo(std::string("requestAuthorisationCallback() @ 承認完了。authStatus: ") +
                (hasAuthorisation() ? "authorised" : "denied"));
        callback();
    }));
}

void MyIDFA::getIDFA(const std::function<void()>& callback) {
    // A second fetch takes over the caller of one still under way, which is then not called back.
    idfaCallback_ = callback;
    const auto finish = [this](std::optional<std::string> identifier) {
        idfa_ = std::move(identifier);
        idfa_ ? logInfo("getIDFA() @ IDFA: " + Str::masked(*idfa_)) : logError("getIDFA() @ IDFA 取得エラー");
        // The callback is taken out before it runs, so it can start another fetch without losing
        // that one's callback.
        if (const auto waiting = std::exchange(idfaCallback_, nullptr)) waiting();
    };
    if (tracking_ != nullptr) {
        tracking_->fetchIdentifier(guard(finish));
    } else {
        core_.runtime.timers.after(*this, 1000, [finish] { finish("dummy-idfa"); });
    }
}

}  // namespace kuorimo

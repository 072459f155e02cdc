#pragma once

#include <deque>

#include "services/consent/MyIDFA.h"
#include "services/consent/MyUMP.h"
#include "services/notifications/MyPushNotifications.h"

namespace kuorimo {

/// Brings push permission, tracking authorisation and consent to a decision, asking in that order only what is still
/// undecided, and then runs the completion that starts the ads. The completion may run again when more is known.
class MyOptIn : public BaseClass {
public:
    MyOptIn(const Core& core, MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump, std::function<void()> completion)
        : BaseClass("MyOptIn"), core_(core), push_(push), idfa_(idfa), ump_(ump), completion_(std::move(completion)) {}

    /// Refreshes the consent status and then lines up the steps.
    void setupUMP();
    /// Starts the steps; only the first call does anything.
    void call();
    bool optInCompleted() const { return completed_; }
    void onActivate() override;

private:
    using Step = void (MyOptIn::*)();

    void setupRequiredOptIn();
    void callNextOptIn();
    void optInPush();
    void optInIDFA();
    void optInUMP();
    void registerPush();
    void getIDFARequest();

    const Core& core_;
    MyPushNotifications& push_;
    MyIDFA& idfa_;
    MyUMP& ump_;
    std::function<void()> completion_;
    std::deque<Step> chain_;
    /// A step that fell due while the game was suspended.
    Step waiting_ = nullptr;
    bool isSetUp_ = false, called_ = false, canCallNext_ = false, completed_ = false;
};

}  // namespace kuorimo

#pragma once

#include "popups/Base_pop.h"

namespace kuorimo {

/// Stands between an offer and its rewarded video: it plays one, or says that there is none, and closes once the
/// progress store has announced the outcome. Its opener listens to the same announcement and grants the reward.
class DougaNotifyPop : public Base_pop {
public:
    explicit DougaNotifyPop(const Context& game);

    /// `eventName` names the placement for analytics.
    void offer(const std::string& eventName);

private:
    void removeEvent() override { game.savedata.completeVideo.disconnect(*this); }
    bool my_loop() override;
    void after_loop() override { closeTapped_ = false; }

    bool announced_ = false, closeTapped_ = false;
};

}  // namespace kuorimo

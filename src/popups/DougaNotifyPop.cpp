/*
 * Plays a rewarded video or shows the failure dialog, and in both cases stays open until
 * completeVideo has been announced; the close button does not stop it but reports a failed video
 * to the store.
 */
#include "popups/DougaNotifyPop.h"

#include "widgets/DummySprite.h"

namespace kuorimo {

DougaNotifyPop::DougaNotifyPop(const Context& game) : Base_pop(game, "DougaNotifyPop") {
    setDummySprite(*this);
}

void DougaNotifyPop::offer(const std::string& eventName) {
    _start();
    announced_ = false;
    game.savedata.completeVideo.connect(*this, [this] { announced_ = true; });
    game.clicks.addEventListener(child("failure_dialog.dialog.close_btn"), [this] { closeTapped_ = true; });
    const bool ready = game.ads.isReadyRewardedAd();
    child("failure_dialog").visible = !ready;
    // The callback captures the store and not this pop-up.
    if (ready)
        game.ads.playRewardedAd(
            eventName, [&store = game.savedata](VideoAdResult result) { store.onCompletedVideoReward(result); });
}

bool DougaNotifyPop::my_loop() {
    if (closeTapped_ && !announced_) {
        game.sound.playSE(SE_OK);
        game.savedata.onCompletedVideoReward(VideoAdResult::Failed);
    }
    // Tested after the report above, so an announcement made during that call closes the pop-up in
    // the same step.
    if (announced_) _stop();
    return announced_;
}

}  // namespace kuorimo

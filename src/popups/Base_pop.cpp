/*
 * Opens and closes a pop-up, with or without a fade, and swaps ads as it turns idle or busy. Each
 * play_loop first finishes a fade that has ended, then does the frame's work, then settles the
 * ads.
 */
#include "popups/Base_pop.h"

namespace kuorimo {

void Base_pop::_start() {
    if (isStart()) return;
    visible = true;
    alpha = 1;
    addEvent();
}

void Base_pop::_stop() {
    if (!isStart()) return;
    visible = false;
    fade_.stop();
    afterFade_ = nullptr;
    game.clicks.removeEventListenerAll(*this);
    removeEvent();
    showAds(false);
    closed.emit();
}

void Base_pop::play_loop() {
    // The callback is taken out before it runs, so isFading is already false inside it and it may
    // start another fade.
    if (isFading() && !fade_.isPlaying()) std::exchange(afterFade_, nullptr)();
    const bool busy = !isStart() || game.ads.isShownInterAdMC() || isFading() || my_loop();
    after_loop();
    showAds(!busy);
}

void Base_pop::playStartTween(double seconds, double delay, std::function<void()> onOpened) {
    alpha = 0;
    fade_ = playTween(Tween::serial({Tween::wait(delay), Tween::fade(*this, seconds, 1)}));
    // A null callback would read as not fading, so an empty request gets one that does nothing.
    afterFade_ = onOpened ? std::move(onOpened) : [] {};
}

void Base_pop::playCloseTween(double seconds) {
    fade_ = playTween(Tween::fade(*this, seconds, 0));
    afterFade_ = [this] { _stop(); };
}

void Base_pop::showAds(bool idle) {
    if (adTarget_ == nullptr) return;
    if (std::exchange(isAdStart_, idle) != idle) idle ? game.ads.showRectan(*adTarget_) : game.ads.closeRectan();
    // Tested on each idle step, so a footer that appears later is closed too. Only a footer closed
    // here is brought back.
    if (idle && game.ads.isShownFooter()) {
        game.ads.closeFooter();
        bannerStopped_ = true;
    }
    if (!idle && std::exchange(bannerStopped_, false)) game.ads.showFooter();
}

}  // namespace kuorimo

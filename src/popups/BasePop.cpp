/*
 * Moves a pop-up from opening to waiting to closing. play_loop sees when the opening timeline has
 * stopped, and while closing it goes back one frame a call, then hides the pop-up and emits
 * `closed`.
 */
#include "popups/BasePop.h"

namespace kuorimo {
namespace {

constexpr int kClosedFrame = 2;

}  // namespace

void BasePop::startShowPop() {
    visible = true;
    gotoAndPlay("showPop");
    status_ = PopAnimationStatus::SHOWING;
}

void BasePop::play_loop() {
    using enum PopAnimationStatus;
    if (status_ == SHOWING && !isPlaying()) {
        // Set before the call, so that a close begun inside finishShowPop is not overwritten.
        status_ = WAIT;
        finishShowPop();
    } else if (status_ == CLOSING && currentFrame() > kClosedFrame) {
        gotoAndStop(currentFrame() - 1);
    } else if (status_ == CLOSING) {
        status_ = WAIT;
        visible = false;
        closed.emit();
    }
}

void BasePop::startClosePop() {
    status_ = PopAnimationStatus::CLOSING;
    game.clicks.removeEventListenerAll(*this);
}

}  // namespace kuorimo

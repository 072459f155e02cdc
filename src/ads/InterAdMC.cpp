/*
 * Shows the static interstitial and watches for idle time. While the watch is on, each frame
 * advances a count that clicks and pointer movement set back to zero, and a full count emits idle.
 */
#include "ads/InterAdMC.h"

namespace kuorimo {
namespace {

constexpr int kHouchiSec = 60;

}  // namespace

InterAdMC::InterAdMC(const Core& core, std::function<bool()> isIdleFrame)
    : Clip(core.runtime, "InterAdMC"), core_(core), isIdleFrame_(std::move(isIdleFrame)) {
    child("closeButton").released.connect(*this, [this] { closeTapped.emit(); });
}

void InterAdMC::show(InterAdType type) {
    gotoAndStop(type == InterAdType::Houchi ? 2 : 1);
    core_.root.bringToFront(*this);
}

void InterAdMC::setHouchi(bool on) {
    resetHouchiTime();
    idleWatch_.cancelAll();
    if (!on) return;
    core_.root.clicked.connect(idleWatch_, [this] { resetHouchiTime(); });
    runtime().pointer.stirred.connect(idleWatch_, [this] { resetHouchiTime(); });
    runtime().enterFrame.connect(idleWatch_, [this] { countIdleFrame(); });
}

void InterAdMC::countIdleFrame() {
    // The increment stands last, so a frame ruled out by an earlier test leaves the count as it
    // is. At 30 fps the 1800th counted frame gets through.
    if (isShown() || core_.state.chudanFlg || !isIdleFrame_() || ++houchiFrameCount_ < kHouchiSec * core_.state.fps)
        return;
    resetHouchiTime();
    idle.emit();
}

}  // namespace kuorimo

#pragma once

#include "runtime/Clip.h"

namespace kuorimo {

/// The curtain that covers the screen while the scene changes. It takes itself off the stage once it has opened.
class Loading : public Clip {
public:
    explicit Loading(Runtime& runtime) : Clip(runtime, "Loading") {
        x = 320;
        y = 560;
        setFrameScript(totalFrames(), [this] { opened.emit(); });
    }

    Signal<> opened;

    bool isShown() const { return parent() != nullptr; }
    /// With `adFollows` it warns of the interstitial instead of saying that it loads.
    void startFadeOut(bool adFollows) {
        child("_in").gotoAndStop(adFollows ? 2 : 1);
        gotoAndPlay(2);
    }
    bool isFadingOut() const { return currentFrame() < kClosed; }
    bool isFinishedFadeOut() const { return currentFrame() == kClosed; }
    void keepFadeOut() { gotoAndStop(kClosed + 1); }
    void startFadeIn() { gotoAndPlay(kClosed + 1); }

private:
    static constexpr int kClosed = 10;
};

}  // namespace kuorimo

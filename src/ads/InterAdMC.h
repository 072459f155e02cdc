#pragma once

#include "ads/AdTypes.h"
#include "core/Core.h"
#include "runtime/Clip.h"

namespace kuorimo {

/// The static interstitial: a full-screen clip around the rectangle ad. It also counts the frames without input.
class InterAdMC : public Clip {
public:
    /// The idle count stands still in every frame for which `isIdleFrame` says no.
    InterAdMC(const Core& core, std::function<bool()> isIdleFrame);

    Signal<> closeTapped;
    /// A minute has passed without input.
    Signal<> idle;

    bool isShown() const { return parent() != nullptr; }
    void show(InterAdType type);
    Rect adBox() const { return child("adDummy").stageBounds(); }

    void setHouchi(bool on);
    void resetHouchiTime() { houchiFrameCount_ = 0; }

private:
    void countIdleFrame();

    const Core& core_;
    std::function<bool()> isIdleFrame_;
    Owner idleWatch_;
    int houchiFrameCount_ = 0;
};

}  // namespace kuorimo

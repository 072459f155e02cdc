/*
 * Builds the panels that MaxStub shows and wires their buttons. The banner changes its own frame
 * by timer or tap, while a video panel removes itself and reports its ending through onEnd.
 */
#include "ads/simulation/MaxStubViews.h"

#include "core/Random.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace kuorimo {
namespace {

constexpr double kRefreshMs = 15'000;
/// The banner's placements are the frames of its art.
constexpr int kPlacements = 3;

}  // namespace

MaxStubAdView::MaxStubAdView(Runtime& runtime, const std::string& adUnitId) : Clip(runtime, "MaxStubAdView") {
    name = "Max_300x250";
    child<TextField>("unit").setText("AdUnitId: " + adUnitId);
}

void MaxStubAdView::place(double width, Point centre) {
    // One factor for both axes keeps the proportions: a width of 150 for art 300 wide gives 0.5.
    scaleX = scaleY = width / localBounds().width;
    x = centre.x;
    y = centre.y;
}

MaxStubBannerAdView::MaxStubBannerAdView(Runtime& runtime, const std::string& adUnitId)
    : Clip(runtime, "MaxStubBannerAdView") {
    name = "Max_320x50";
    child<TextField>("banner.unit").setText("AdUnitId: " + adUnitId);
    gotoAndStop(2);
    child("banner").released.connect(*this, [this] {
        // Stops the timer so that the placement picked by hand stays until the refresh is started
        // again.
        stopAutoRefresh();
        // Steps through the frames in a ring: 1 to 2, 2 to 3, and 3 % 3 + 1 = 1.
        gotoAndStop(currentFrame() % kPlacements + 1);
    });
}

void MaxStubBannerAdView::startAutoRefresh() {
    // Showing a banner that is already refreshing must not start its interval afresh.
    if (refresh_.isRunning()) return;
    refresh_ = runtime().timers.every(*this, kRefreshMs,
                                      [this] { gotoAndStop(Random::range(runtime().random, 1, kPlacements)); });
}

MaxStubVideoAdView::MaxStubVideoAdView(Runtime& runtime, bool rewarded, const std::string& adUnitId,
                                       const std::function<void(Ending)>& onEnd)
    : Clip(runtime, "MaxStubVideoAdView") {
    name = "Max_VIDEO_AD";
    gotoAndStop(rewarded ? "rewarded" : "interstitial");
    child<TextField>("unit").setText("AdUnitId: " + adUnitId);
    const std::pair<const char*, Ending> buttons[] = {{"closeMark", Ending::Closed},
                                                      {"closeVideo", Ending::Closed},
                                                      {"stopVideo", Ending::Closed},
                                                      {"watchVideo", Ending::Watched},
                                                      {"failVideo", Ending::Failed}};
    for (const auto& [button, ending] : buttons) {
        // onEnd and ending are copied because the parameter and the array are gone when a button
        // is pressed.
        child(button).pressed.connect(*this, [this, onEnd, ending = ending] {
            // The panel goes first, so that listeners to the ending find it off the layer.
            removeFromParent();
            onEnd(ending);
        });
    }
}

}  // namespace kuorimo

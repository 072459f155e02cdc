/*
 * Takes a video request from start to answer. A loaded video goes straight to the mediation layer,
 * while a rewarded one that is not ready waits behind a pop-up that checks every frame until it is
 * ready, canceled or timed out. The request's callback and event name are held in members
 * meanwhile, so there is room for one request at a time.
 */
#include "ads/VideoAds.h"

#include <fmt/format.h>

namespace kuorimo {
namespace {

constexpr double kLongestWaitMs = 30'000;

}  // namespace

VideoAds::VideoAds(const Core& core, MySqlLite& so, AppLovinMax& maxAd, MyAnalytics& analytics)
    : SystemBaseClass("AdManager", core, so), maxAd_(maxAd), analytics_(analytics) {}

void VideoAds::play(VideoAdKind kind, const std::string& eventName, VideoAdCallback callback) {
    // Answers the new caller directly, leaving the callback of the running video in place.
    if (maxAd_.isPlayingVideoAd()) return callback(VideoAdResult::Failed);
    const bool rewarded = kind == VideoAdKind::Rewarded;
    logInfo(
        (rewarded ? "playRewardedAd() @ リワード再生開始。Event:" : "playInterstitial() @ インステ再生開始。Event:") +
        eventName);
    endWait();
    eventName_ = eventName;
    callback_ = std::move(callback);
    rewarded && !maxAd_.isReady(kind) ? waitForRewarded() : playLoaded(kind);
}

void VideoAds::playLoaded(VideoAdKind kind) {
    maxAd_.play(kind, [this, kind](VideoAdResult result) { onFinished(kind, result); });
}

void VideoAds::onFinished(VideoAdKind kind, VideoAdResult result) {
    const bool rewarded = kind == VideoAdKind::Rewarded;
    logInfo(fmt::format(
        "{}Result: {}",
        rewarded ? "finishedRewardedAdCallback() @ リワード終了。" : "finishedInterstitialCallback() @ インステ終了。",
        nameOf(result)));
    // An interstitial closed early still counts as a view; a rewarded video has to be finished.
    const bool viewed = result == VideoAdResult::Finished || (!rewarded && result == VideoAdResult::Canceled);
    const char* counter = rewarded ? "System.RVCount" : "System.ISCount";
    if (viewed) setForDB(counter, getFromDB(counter).toInt() + 1);
    if (rewarded && result == VideoAdResult::Finished) lastRewardedVideoAdTime_ = core.platform.clock.epochMs();
    logInfo("-------------------- VIDEO AD END --------------------");
    core.app.activate();
    // Sent before the answer, because the callback may start another video and so replace
    // eventName_.
    if (viewed) analytics_.sendEvent((rewarded ? "RV-" : "IS-") + eventName_);
    answer(result);
}

void VideoAds::waitForRewarded() {
    // The wait's listeners and timer belong to the pop-up, and end with it.
    loadingPop_ = core.runtime.make<Clip>(core.runtime, "DefaultVideoLoading");
    core.root.addChild(loadingPop_);
    const auto giveUp = [this](VideoAdResult result) {
        // The pop-up goes first, so a callback that asks for the next video starts without an old
        // wait.
        endWait();
        answer(result);
    };
    // A cancel is taken at the next frame, where it wins over a video that has just become ready.
    auto canceled = std::make_shared<bool>(false);
    loadingPop_->child("cancelButton").released.connect(*loadingPop_, [canceled] { *canceled = true; });
    core.runtime.timers.after(*loadingPop_, kLongestWaitMs, [giveUp] { giveUp(VideoAdResult::Timeout); });
    core.runtime.enterFrame.connect(*loadingPop_, [this, canceled, giveUp] {
        if (*canceled) {
            logInfo("onCheckLoadedVideo() @ ユーザーによってキャンセルされた。");
            return giveUp(VideoAdResult::Canceled);
        }
        if (!maxAd_.isReady(VideoAdKind::Rewarded)) return;
        // Also ends the timer, which could otherwise report a timeout while the video plays.
        endWait();
        playLoaded(VideoAdKind::Rewarded);
    });
}

void VideoAds::endWait() {
    if (const auto pop = std::exchange(loadingPop_, nullptr)) {
        pop->cancelAll();
        pop->removeFromParent();
    }
}

}  // namespace kuorimo

#pragma once

#include "ads/mediation/AppLovinMax.h"
#include "runtime/Clip.h"
#include "services/analytics/MyAnalytics.h"

namespace kuorimo {

/// Plays one video at a time with the game suspended around it, and counts and reports the views.
class VideoAds : public SystemBaseClass {
public:
    VideoAds(const Core& core, MySqlLite& so, AppLovinMax& maxAd, MyAnalytics& analytics);

    /// Calls back exactly once. A rewarded video that is not loaded yet is waited for behind a pop-up.
    void play(VideoAdKind kind, const std::string& eventName, VideoAdCallback callback);
    /// Whole seconds since the last rewarded video was watched to the end, or since the start.
    int64_t getLastRewardVideoSec() const { return (core.platform.clock.epochMs() - lastRewardedVideoAdTime_) / 1000; }

private:
    void playLoaded(VideoAdKind kind);
    void onFinished(VideoAdKind kind, VideoAdResult result);
    void waitForRewarded();
    void endWait();
    void answer(VideoAdResult result) { std::exchange(callback_, {})(result); }

    AppLovinMax& maxAd_;
    MyAnalytics& analytics_;
    std::string eventName_;
    VideoAdCallback callback_;
    std::shared_ptr<Clip> loadingPop_;
    int64_t lastRewardedVideoAdTime_ = core.platform.clock.epochMs();
};

}  // namespace kuorimo

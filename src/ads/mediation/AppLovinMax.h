#pragma once

#include "ads/mediation/AdViewUnits.h"
#include "ads/mediation/VideoUnit.h"
#include "core/ApiHelper.h"

namespace kuorimo {

/// The mediation adapter. It fetches the ad unit ids, starts the SDK once it also has an advertising identifier and
/// the permission to request ads, and turns the SDK's events into one result for each video.
class AppLovinMax : public BaseClass {
public:
    /// `adsAllowed` gates everything but the rewarded video.
    AppLovinMax(const Core& core, std::function<bool()> adsAllowed);

    /// A video is about to cover the screen.
    Signal<> willPlay;
    /// The player tapped a video while it played.
    Signal<> tapped;
    /// An impression earned money.
    Signal<const MaxEvent&> paid;

    void setup(std::optional<std::string> idfa, bool canRequestAds);
    void onActivate() override;

    bool isReady(VideoAdKind kind) { return unit(kind).isReady(); }
    /// Calls back exactly once.
    void play(VideoAdKind kind, VideoAdCallback callback);
    bool isPlayingVideoAd() const { return playing_ != nullptr; }
    AdViewUnits& views() { return views_; }

private:
    struct UnitIds {
        std::string interstitial, rewarded, banner, mrec;
    };

    VideoUnit& unit(VideoAdKind kind) { return kind == VideoAdKind::Rewarded ? rewarded_ : interstitial_; }
    void apiSuccessHandler(const std::string& reply);
    const char* reasonNotToStart() const;
    void initSDK();
    void onEvent(const MaxEvent& event);
    void onVideoEvent(VideoUnit& video, const MaxEvent& event);
    void checkForceGiveReward();
    void report(VideoAdResult result);

    const Core& core_;
    std::function<bool()> adsAllowed_;
    Max bridge_;
    ApiHelper request_;
    VideoUnit interstitial_, rewarded_;
    AdViewUnits views_;
    std::optional<UnitIds> ids_;
    std::optional<std::string> idfa_;
    bool canRequestAds_ = false, sdkStarted_ = false, sdkInitialized_ = false;

    VideoUnit* playing_ = nullptr;
    VideoAdCallback onResult_;
    bool giveReward_ = false;
    std::optional<double> rewardStartMs_;
};

}  // namespace kuorimo

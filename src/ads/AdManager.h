#pragma once

#include "ads/InterAdMC.h"
#include "ads/NetworkErrorPop.h"
#include "ads/VideoAds.h"
#include "ads/house/HouseAd.h"
#include "services/analytics/MyFirebase.h"
#include "services/attribution/MyTenjin.h"
#include "sound/MySoundManager.h"

namespace kuorimo {

/// The one door to advertising. It keeps what is wanted apart from what is shown: hiding the ads around full-screen
/// content does not forget them, closing does.
class AdManager : public SystemBaseClass {
public:
    /// Who hears of ads. The constructor only keeps these references.
    struct Listeners {
        MySoundManager& sound;
        MyAnalytics& analytics;
        MyFirebase& firebase;
        MyTenjin& tenjin;
    };

    AdManager(const Core& core, MySqlLite& so, const Listeners& listeners);

    void setup(std::optional<std::string> idfa, bool canRequestAds) { maxAd_.setup(std::move(idfa), canRequestAds); }
    void onActivate() override;
    /// Starts afresh after a long absence.
    void reset();

    /// False while this version is under store review.
    bool sinsaCheck() const { return !isSinsaMode_; }
    /// Rewarded videos and house ads are allowed regardless.
    bool areAdsAllowed() const { return sinsaCheck() && getFromDB("System.NoAds").toInt() == 0; }

    void showFooter();
    void closeFooter();
    bool isShownFooter() const { return footerWanted_; }
    void showRectan(const DisplayObject& placeholder);
    void closeRectan();
    void hideAllAds();
    void unHideAllAds();
    void closeAllAdsAndJisha();

    /// The application's hooks for the start and the end of every interstitial.
    void useInterAdMC(InterAdHook startHook, InterAdHook endHook);
    void callInterAdStartCallback(bool isVideoAd, InterAdType type);
    void callInterAdEndCallback();

    bool isReadyInterAdRectan() { return maxAd_.views().isReadyMRec(); }
    bool isShownInterAdMC() const { return interAdMC_->isShown(); }
    bool showInterAdMC(InterAdType type);
    void closeInterAdMC();
    void keepTopInterAdMC();
    void setHouchiOn(bool on);

    /// Seconds on the interstitial clock.
    int64_t getLastInterSec() const { return nowSec() - lastCMTime_; }
    int getLastInterChangeCnt() const { return sceneChangeCount_; }
    int64_t getLastRewardVideoSec() const { return videos_.getLastRewardVideoSec(); }
    void addSceneChangeCnt() { ++sceneChangeCount_; }
    void resetInterAdCondition();

    bool isReadyInterstitial() { return maxAd_.isReady(VideoAdKind::Interstitial); }
    bool isReadyRewardedAd() { return maxAd_.isReady(VideoAdKind::Rewarded); }
    bool isPlayingVideoAd() const { return maxAd_.isPlayingVideoAd(); }
    void playInterstitial(const std::string& eventName, VideoAdCallback callback, InterAdType type);
    void playRewardedAd(const std::string& eventName, VideoAdCallback callback) {
        videos_.play(VideoAdKind::Rewarded, eventName, std::move(callback));
    }

    void showJishaZengamen();
    void showJishaWall();
    bool isShownJishaZengamen() const { return zengamen_ && zengamen_->isStart(); }
    /// Full-screen house ads started since the launch or the last reset.
    int zengamenCnt() const { return zengamenCnt_; }

    /// No ad is needed to play, so the network always counts as reachable.
    bool isNetworkReachable() const { return true; }
    void openNetworkErrorPop();

private:
    int64_t nowSec() const { return core.platform.clock.epochMs() / 1000; }
    void checkSinsaMode();
    void onSinsaReply(const std::string& reply);
    void refreshRectan();
    void closeFullScreenAds();
    void startHouseAd(HouseAd& ad);

    Listeners listeners_;
    bool isSinsaMode_ = false;
    AppLovinMax maxAd_;
    ApiHelper sinsaApi_;
    VideoAds videos_;
    std::shared_ptr<InterAdMC> interAdMC_;
    InterAdHook interAdStartHook_, interAdEndHook_;
    bool interAdIsVideo_ = false;
    std::optional<InterAdType> interAdType_;
    std::shared_ptr<HouseAd> zengamen_, wall_;
    std::shared_ptr<NetworkErrorPop> networkErrorPop_;
    bool footerWanted_ = false;
    std::optional<Rect> rectanWanted_;
    int64_t lastCMTime_;
    int sceneChangeCount_ = 0, zengamenCnt_ = 0;
};

}  // namespace kuorimo

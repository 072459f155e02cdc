/*
 * Starts the mediation SDK and turns its events into one result per video. Starting needs the ad
 * unit ids from the server as well as the identifier and permission passed to setup(), and these
 * may arrive in either order. play() then marks a unit as playing and signals willPlay, and the
 * outcome comes back as events that pass through onEvent() and onVideoEvent() to report(). That
 * hands over the result and lets the unit load its next video.
 */
#include "ads/mediation/AppLovinMax.h"

#include <fmt/format.h>

#include "core/Str.h"
#include "core/Url.h"

namespace kuorimo {
namespace {

constexpr int FORCE_REWARDED_SEC = 15;
// Some networks report the reward only after the video has closed.
constexpr double kRewardGraceMs = 1000;

}  // namespace

AppLovinMax::AppLovinMax(const Core& core, std::function<bool()> adsAllowed)
    : BaseClass("AppLovinMax"),
      core_(core),
      adsAllowed_(std::move(adsAllowed)),
      bridge_(core),
      request_(core, "AppLovinMax_API"),
      interstitial_(core, bridge_, VideoAdKind::Interstitial,
                    [this] { return adsAllowed_() && playing_ != &interstitial_; }),
      rewarded_(core, bridge_, VideoAdKind::Rewarded, [this] { return playing_ != &rewarded_; }),
      views_(core, bridge_) {
    logInfo("Ver.2.0.0.0, Max ANE Ver." + bridge_.extensionVersion());
    // On other platforms no ids are requested, so initSDK() stops at its checks and videos are
    // answered with Failed.
    if (!core.device.isIos && !core.device.isAndroid && !core.device.isWindows) {
        logInfo("この端末はサポートされていません。");
        return;
    }
    bridge_.event.connect(*this, [this](const MaxEvent& event) { onEvent(event); });
    request_.successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    request_.setUrl(
        Url::https(core.platform.servers.apiHost, "/api_v1/get_max.php", {{"app_id", std::to_string(AppInfo::appID)}}),
        true, 10, 5);
    request_.sendRequest();
}

void AppLovinMax::apiSuccessHandler(const std::string& reply) {
    // Nothing to use and no retry: ids_ stays unset, which keeps the SDK from starting. A reply
    // that cannot be decoded is requested again instead.
    if (reply.empty() || reply == "&chd=0") {
        logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
        return;
    }
    auto fields = Url::decodeForm(reply);
    if (!fields) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        request_.retryRequest();
        return;
    }
    // Builds keys such as "max_in_ios" on iOS and "max_in_and" on the other platforms, Windows
    // included.
    const auto id = [&](const char* key) { return (*fields)[key + std::string(core_.device.isIos ? "ios" : "and")]; };
    const UnitIds ids{id("max_in_"), id("max_re_"), id("max_ban_"), id("max_rec_")};
    // The joined text is empty when all four ids are; a single id is enough to go on.
    if ((ids.interstitial + ids.rewarded + ids.banner + ids.mrec).empty()) {
        logWarning("apiSuccessHandler() @ AdUnitId が一つも含まれていないため終了。");
        return;
    }
    ids_ = ids;
    initSDK();
}

void AppLovinMax::setup(std::optional<std::string> idfa, bool canRequestAds) {
    idfa_ = std::move(idfa);
    canRequestAds_ = canRequestAds;
    initSDK();
}

const char* AppLovinMax::reasonNotToStart() const {
    if (!idfa_) return "IDFA を取得できていない。";
    if (!ids_) return "サーバーから AdUnitId を取得できていない。";
    return canRequestAds_ ? nullptr : "広告リクエストが許可されていない。";
}

// Called by both setup() and the server's reply, so whichever comes last gets past the checks.
void AppLovinMax::initSDK() try {
    if (sdkStarted_) {
        logInfo(
            fmt::format("initSDK() @ スキップ: 初期化中または初期化済み (isInitializedSDK: {}, isInitializingSDK: {})",
                        sdkInitialized_, !sdkInitialized_));
        return;
    }
    if (const char* reason = reasonNotToStart()) {
        logInfo(std::string("initSDK() @ スキップ: ") + reason);
        return;
    }
    const auto shown = [](const std::string& id) { return id.empty() ? std::string("null") : id; };
    logInfo(fmt::format("initSDK() @ SDK 初期化開始。IDFA: {}, AdUnitId IS: {}, RV: {}, BN: {}, MR: {}",
                        Str::masked(*idfa_), shown(ids_->interstitial), shown(ids_->rewarded), shown(ids_->banner),
                        shown(ids_->mrec)));
    // Set before the bridge is used, so a further call is skipped while the SDK initializes. The
    // handler below clears it again, which lets a later call retry after a failure.
    sdkStarted_ = true;
    bridge_.setup();
    bridge_.call("SetConsentFlowSettings",
                 {false, Url::https(core_.platform.servers.webSite, "/app_p/privacy.html"), ""});
    bridge_.call("InitializeSdk", {false});
    logInfo("initSDK() @ SDK 初期化開始...");
} catch (const std::runtime_error& error) {
    sdkStarted_ = false;
    logError(std::string("initSDK() @ SDK 初期化失敗: ") + error.what());
}

void AppLovinMax::onActivate() {
    interstitial_.onActivate();
    rewarded_.onActivate();
}

void AppLovinMax::play(VideoAdKind kind, VideoAdCallback callback) {
    VideoUnit& video = unit(kind);
    // Answers the caller directly and not through report(), which would end the video that is
    // already running.
    if (isPlayingVideoAd() || !video.isReady()) {
        logWarning(fmt::format("play() @ {}再生不可", video.label()));
        callback(VideoAdResult::Failed);
        return;
    }
    playing_ = &video;
    onResult_ = std::move(callback);
    willPlay.emit();
    // Drops a reward left over from the previous video, whose event may have come late.
    giveReward_ = false;
    // Left unset for an interstitial, which keeps checkForceGiveReward() from acting on it.
    if (kind == VideoAdKind::Rewarded) rewardStartMs_ = core_.platform.clock.elapsedMs();
    try {
        video.show();
    } catch (const std::runtime_error& error) {
        // The game is suspended by now, and only a result brings it back.
        logError(std::string("play() @ ") + error.what());
        report(VideoAdResult::Failed);
    }
}

void AppLovinMax::onEvent(const MaxEvent& event) {
    if (event.type == "didInitializeSdk" && ids_) {
        logInfo("didInitializeSdk() @ SDK 初期化完了");
        sdkInitialized_ = true;
        interstitial_.start(ids_->interstitial);
        rewarded_.start(ids_->rewarded);
        // Banner and rectangle are created if ads are allowed at this moment; the rewarded unit
        // starts regardless. Without this call the views have no ids, and showing the banner just
        // logs a warning.
        if (adsAllowed_()) views_.start(ids_->banner, ids_->mrec);
    } else if (event.type == "didPayRevenue") {
        paid.emit(event);
    } else if (event.type == "didRewardUser") {
        // Taken before the lookup by unit, since onVideoEvent() has no branch for it. It may come
        // before or after the video closes.
        logInfo("didRewardUser() @ リワード報酬が付与された。");
        giveReward_ = true;
    } else if (interstitial_.is(event.adUnitID) || rewarded_.is(event.adUnitID)) {
        onVideoEvent(interstitial_.is(event.adUnitID) ? interstitial_ : rewarded_, event);
    } else if (event.type == "didLoad" || event.type == "didFailToLoad") {
        const bool loaded = event.type == "didLoad";
        if (const char* view = views_.nameOf(event.adUnitID); view != nullptr && !loaded)
            logError(
                fmt::format("didFailToLoad() @ {}の読み込みに失敗した。(AdNetwork: {})", view, event.adNetworkName));
        views_.onLoadResult(event.adUnitID, loaded);
    }
}

void AppLovinMax::onVideoEvent(VideoUnit& video, const MaxEvent& event) {
    // Clicks and failures to show are told without the kind.
    const auto line = [&](const char* what, bool withKind = true) {
        return fmt::format("{}() @ {}{}(AdNetwork: {})", event.type, withKind ? video.label() : "", what,
                           event.adNetworkName);
    };
    const bool isRewarded = video.kind == VideoAdKind::Rewarded;
    if (event.type == "didLoad") {
        logInfo(line("動画のロードが完了した。"));
        video.onLoadResult(true);
    } else if (event.type == "didFailToLoad") {
        logError(line("動画のロードに失敗した。"));
        video.onLoadResult(false);
    } else if (event.type == "didDisplay") {
        logInfo(line("動画が表示された。"));
    } else if (event.type == "didClick") {
        logInfo(line("広告がクリックされた。", false));
        // A click on a rewarded video earns the reward, even if it is closed early.
        giveReward_ = isRewarded;
        tapped.emit();
    } else if (event.type == "didFailToDisplay") {
        logError(line("動画の表示に失敗した。", false));
        // A failure reported late can still earn the reward, if enough time has passed since
        // play().
        checkForceGiveReward();
        report(giveReward_ ? VideoAdResult::Finished : VideoAdResult::Failed);
    } else if (event.type == "didHide") {
        logInfo(line("動画が閉じられた。"));
        checkForceGiveReward();
        // An interstitial has no reward to wait for, so closing it ends it as finished.
        if (!isRewarded) return report(VideoAdResult::Finished);
        // The flag is read when the timer fires, so a didRewardUser within that second still turns
        // Canceled into Finished. Until then playing_ stays set.
        core_.runtime.timers.after(*this, kRewardGraceMs,
                                   [this] { report(giveReward_ ? VideoAdResult::Finished : VideoAdResult::Canceled); });
    }
}

// Grants the reward by elapsed time, for networks that send no reward event. Started at 10000 ms
// and closed at 26000, a video has run 16 seconds and earns it; closed at 24000, it leaves the
// flag as it was. The start time is taken out, so it counts once.
void AppLovinMax::checkForceGiveReward() {
    const auto start = std::exchange(rewardStartMs_, {});
    if (!start || core_.platform.clock.elapsedMs() - *start < FORCE_REWARDED_SEC * 1000) return;
    giveReward_ = true;
    logInfo(fmt::format("checkForceGiveReward() @ 再生開始から{}秒経過していたのでリワード報酬を付与した。",
                        FORCE_REWARDED_SEC));
}

void AppLovinMax::report(VideoAdResult result) {
    // Clearing playing_ first makes a second report for the same video do nothing.
    VideoUnit* video = std::exchange(playing_, nullptr);
    if (video == nullptr) return;
    // The callback is moved out before it runs, so it may start another video and store a new one.
    std::exchange(onResult_, {})(result);
    // Comes after playing_ is cleared, because the unit's condition from the constructor says no
    // while that unit is playing.
    video->load();
}

}  // namespace kuorimo

/*
 * Decides which ads are on screen and keeps the game, the sound and the revenue listeners in step
 * with them. The banner and the rectangle are remembered as wanted, then hidden and restored
 * around the static interstitial and the house ads. Opening one full-screen ad closes the others
 * first, because a close brings the wanted views back and would undo an earlier hide. Videos are
 * handed to VideoAds, while the mediation layer signals their start back here so that the game can
 * be suspended.
 */
#include "ads/AdManager.h"

#include <fmt/format.h>

#include "ads/house/Appjisha.h"
#include "ads/house/Zengamen.h"
#include "core/Str.h"

namespace kuorimo {
namespace {

// Empties the slot before stopping the ad, so a handler that looks at the slot finds it closed;
// the local pointer keeps the ad alive until call_stop() returns. An ad that is not started is
// released without a signal.
void drop(std::shared_ptr<HouseAd>& ad) {
    if (const auto dropped = std::exchange(ad, nullptr); dropped && dropped->isStart()) dropped->call_stop();
}

}  // namespace

AdManager::AdManager(const Core& core, MySqlLite& so, const Listeners& listeners)
    : SystemBaseClass("AdManager", core, so),
      listeners_(listeners),
      maxAd_(core, [this] { return areAdsAllowed(); }),
      sinsaApi_(core, "SinsaCheckApi", true),
      videos_(core, so, maxAd_, listeners.analytics),
      interAdMC_(
          core.runtime.make<InterAdMC>(core, [this] { return isReadyInterAdRectan() && !isShownJishaZengamen(); })),
      lastCMTime_(nowSec()) {
    interAdMC_->closeTapped.connect(*this, [this] { closeInterAdMC(); });
    interAdMC_->idle.connect(*this, [this] { showInterAdMC(InterAdType::Houchi); });
    // Full-screen ads close before the suspension; the matching activate() comes from VideoAds
    // once there is a result.
    maxAd_.willPlay.connect(*this, [this] {
        logInfo("-------------------- VIDEO AD START --------------------");
        closeFullScreenAds();
        this->core.app.deactivate();
    });
    maxAd_.tapped.connect(*this, [this] { logInfo("-------------------- VIDEO AD TAP --------------------"); });
    maxAd_.paid.connect(*this, [this](const MaxEvent& event) {
        // A revenue that is NaN or infinite reaches neither service.
        if (!std::isfinite(event.revenue())) return;
        listeners_.firebase.logAdImpression(event.adUnitID, event.adFormat, event.adNetworkName, event.revenue());
        listeners_.tenjin.addAdRevenue(event.revenue());
    });
    checkSinsaMode();
}

void AdManager::checkSinsaMode() {
    // Elsewhere the flag keeps its initial false, so the server is not asked.
    if (!core.device.isIos) {
        logInfo("CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");
        return;
    }
    sinsaApi_.successHandler = [this](const std::string& reply) { onSinsaReply(reply); };
    sinsaApi_.setUrl(Url::https(core.platform.servers.apiHost, "/api_v1/get_shinsei.php",
                                {{"app_id", std::to_string(AppInfo::appID)}}),
                     true, 30, 30);
    sinsaApi_.sendRequest();
}

void AdManager::onSinsaReply(const std::string& reply) {
    constexpr const char* kMarker = "sinsei_v_no=";
    const bool readable = Str::contains(reply, kMarker);
    if (!readable) logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
    // A reply without the marker turns the mode on. With it, "sinsei_v_no=1.2.0" turns the mode on
    // for version 1.2.0 and off for 1.3.0.
    isSinsaMode_ = !readable || Str::replaceFirst(reply, kMarker, "") == core.state.vNo;
    logInfo(fmt::format("sinsaApiSuccessHandler() @ 審査モードは {} です。", isSinsaMode_ ? "ON" : "OFF"));
    // The idle watch may have been switched on before the reply came.
    if (!areAdsAllowed()) setHouchiOn(false);
}

void AdManager::onActivate() {
    SystemBaseClass::onActivate();
    maxAd_.onActivate();
}

void AdManager::reset() {
    zengamenCnt_ = 0;
    resetInterAdCondition();
}

void AdManager::showFooter() {
    if (!areAdsAllowed()) return;
    // Noted even while the static interstitial is up; closing that shows the banner through
    // unHideAllAds().
    footerWanted_ = true;
    if (!isShownInterAdMC()) maxAd_.views().showBanner();
}

void AdManager::closeFooter() {
    footerWanted_ = false;
    maxAd_.views().hideBanner();
}

void AdManager::showRectan(const DisplayObject& placeholder) {
    if (!areAdsAllowed()) return;
    // Keeps the box as it is now, so a placeholder that moves later needs another call.
    rectanWanted_ = placeholder.stageBounds();
    refreshRectan();
}

void AdManager::closeRectan() {
    rectanWanted_.reset();
    refreshRectan();
}

/// There is one rectangle view, and the static interstitial has first call on it.
void AdManager::refreshRectan() {
    const auto box = isShownInterAdMC() ? std::optional(interAdMC_->adBox()) : rectanWanted_;
    box ? maxAd_.views().showMRec(*box) : maxAd_.views().hideMRec();
}

void AdManager::hideAllAds() {
    logDebug("hideAllAds() @ すべての広告を非表示にします。");
    maxAd_.views().hideBanner();
    maxAd_.views().hideMRec();
}

void AdManager::unHideAllAds() {
    logDebug("unHideAllAds() @ すべての広告を再表示します。");
    // Coming back to the game must not lay the banner over an open wall.
    if (wall_ && wall_->isStart()) return;
    if (footerWanted_ && !isShownInterAdMC()) maxAd_.views().showBanner();
    refreshRectan();
}

void AdManager::closeAllAdsAndJisha() {
    closeFullScreenAds();
    closeFooter();
    closeRectan();
}

void AdManager::closeFullScreenAds() {
    drop(zengamen_);
    drop(wall_);
    closeInterAdMC();
}

void AdManager::useInterAdMC(InterAdHook startHook, InterAdHook endHook) {
    interAdStartHook_ = std::move(startHook);
    interAdEndHook_ = std::move(endHook);
}

// Remembers both values so that the end hook gets the same ones. An end without a new start passes
// the last video flag and no type.
void AdManager::callInterAdStartCallback(bool isVideoAd, InterAdType type) {
    interAdIsVideo_ = isVideoAd;
    interAdType_ = type;
    if (interAdStartHook_) interAdStartHook_(isVideoAd, type);
}

void AdManager::callInterAdEndCallback() {
    if (interAdEndHook_) interAdEndHook_(interAdIsVideo_, interAdType_);
    interAdType_.reset();
}

void AdManager::playInterstitial(const std::string& eventName, VideoAdCallback callback, InterAdType type) {
    // Only an interstitial that can play is reported as started.
    if (isReadyInterstitial() && !isPlayingVideoAd()) callInterAdStartCallback(true, type);
    // Called in either case, so that a refused video still answers with Failed.
    videos_.play(VideoAdKind::Interstitial, eventName, std::move(callback));
}

bool AdManager::showInterAdMC(InterAdType type) {
    if (!areAdsAllowed()) return false;
    if (isShownInterAdMC()) return true;
    logInfo(fmt::format("showInterAdMC() @ interAdType: {}", nameOf(type)));
    // Must precede hideAllAds(), since a house ad stopped here restores the banner and the
    // rectangle.
    closeFullScreenAds();
    listeners_.sound.mute();
    hideAllAds();
    interAdMC_->show(type);
    callInterAdStartCallback(false, type);
    // Comes after show(), because refreshRectan() picks its box by isShownInterAdMC().
    refreshRectan();
    return true;
}

void AdManager::closeInterAdMC() {
    if (!isShownInterAdMC()) return;
    // Off the stage first: unHideAllAds() skips the banner while the clip counts as shown.
    interAdMC_->removeFromParent();
    listeners_.sound.unMute();
    unHideAllAds();
    callInterAdEndCallback();
    resetInterAdCondition();
}

void AdManager::setHouchiOn(bool on) {
    const bool watching = on && areAdsAllowed();
    logInfo(watching ? "放置時チェックを ON にしました。" : "放置時チェックを OFF にしました。");
    interAdMC_->setHouchi(watching);
}

void AdManager::keepTopInterAdMC() {
    if (isShownInterAdMC()) core.root.bringToFront(*interAdMC_);
}

void AdManager::resetInterAdCondition() {
    logInfo("resetInterAdCondition() @ インステ条件をリセットしました。");
    // Scene count, clock and idle count restart together, so that an interstitial just closed does
    // not leave one of them half run.
    sceneChangeCount_ = 0;
    lastCMTime_ = nowSec();
    interAdMC_->resetHouchiTime();
}

void AdManager::showJishaZengamen() {
    closeFullScreenAds();
    ++zengamenCnt_;
    // A new panel each time, so its page is loaded anew. The wall stays in its slot after its own
    // close button and can reopen without loading.
    zengamen_ = core.runtime.make<Zengamen>(core);
    startHouseAd(*zengamen_);
}

void AdManager::showJishaWall() {
    closeInterAdMC();
    drop(zengamen_);
    if (!wall_) wall_ = core.runtime.make<Appjisha>(core);
    startHouseAd(*wall_);
}

void AdManager::startHouseAd(HouseAd& ad) {
    ad.stopped.connect(*this, [this] { unHideAllAds(); });
    hideAllAds();
    ad._start();
}

void AdManager::openNetworkErrorPop() {
    if (!networkErrorPop_) networkErrorPop_ = core.runtime.make<NetworkErrorPop>(core);
    networkErrorPop_->open();
}

}  // namespace kuorimo

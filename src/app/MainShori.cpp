/*
 * Runs the game's suspend, resume and exit, and starts the phone services once consent is settled.
 * `init` hooks `activate`, `deactivate` and `exit` to the runtime's signals, while `optIn` calls
 * `initAfterOptIn` through the callback it got in the constructor. Two flags steer the rest:
 * `core.state.chudanFlg` says that the game is suspended, and `chudanSystemFlg_` that the game
 * asked for it itself. `deactivate` stores the play time and the moment of leaving, which
 * `activate` later reads to choose between a restart at the title, an ad and simply going on.
 */
#include "app/MainShori.h"

namespace kuorimo {
namespace {

constexpr const char* kLastLaunchKey = "System.LastLaunch";
constexpr auto kSystem = MySoundManager::Source::System;

}  // namespace

MainShori::MainShori(const Core& core, MySqlLite& so, SoundMaster& sound, SceneController& scenes)
    : SystemBaseClass("MainShori", core, so),
      share(core),
      pushNotification(core, so),
      analytics(core, so),
      notification(core, analytics),
      firebase(core),
      adManager(core, so, {sound, analytics, firebase, tenjin}),
      tenjin(core, so),
      idfa(core),
      ump(core),
      optIn(core, pushNotification, idfa, ump, [this] { initAfterOptIn(); }),
      sound_(sound),
      scenes_(scenes),
      activatedAtMs_(core.platform.clock.epochMs()) {}

void MainShori::init() {
    holdScreenAndSound(true);
    tenjin.updatePostbackConversionValue(true);
    optIn.setupUMP();
    core.runtime.activated.connect(*this, [this] { activate(false); });
    core.runtime.deactivated.connect(*this, [this] { deactivate(false); });
    core.runtime.exiting.connect(*this, [this] { exit(); });
}

// The answers of `idfa` and `ump` are read here and not in the constructor, because they count
// only once `optIn` has finished.
void MainShori::initAfterOptIn() {
    logInfo("initAfterOptIn() @ オプトイン完了後の初期化処理");
    firebase.initialize();
    tenjin.setOptInOut(ump.isConsentObtained());
    adManager.setup(idfa.idfa(), ump.canRequestAds());
}

void MainShori::deactivate(bool byGame) {
    // Set before the early return, so a game that suspends itself while it is already suspended
    // still takes over the right to resume.
    if (byGame) chudanSystemFlg_ = true;
    // A second suspension stops here; otherwise `savePlayTime` would add the same span twice.
    if (std::exchange(core.state.chudanFlg, true)) return;
    holdScreenAndSound(false);
    savePlayTime();
    scenes_._chudan();
    sound_.chudanBGM(kSystem);
    sound_.chudanSEAll(kSystem);
    adManager.onDeactivate();
    adManager.hideAllAds();
    analytics.onDeactivate();
    optIn.onDeactivate();
    tenjin.onDeactivate();
    logInfo("deactivateCallback()");
    core.runtime.setFrameRate(0);
}

void MainShori::activate(bool byGame) {
    // The order of the tests matters: when the window's focus returns during a suspension by the
    // game, `chudanFlg` must stay true for the later `activate(true)` to work.
    if ((chudanSystemFlg_ && !byGame) || !std::exchange(core.state.chudanFlg, false)) return;
    // True when the window's focus caused the suspension, false after the game's own, so a video
    // or the share sheet leads to neither a reboot nor an ad below.
    const bool playerWasAway = !std::exchange(chudanSystemFlg_, false);
    holdScreenAndSound(true);
    core.runtime.setFrameRate(core.state.fps);
    // Starts a new span for `savePlayTime`; the time spent suspended is not counted.
    activatedAtMs_ = core.platform.clock.epochMs();
    logInfo("activateCallback()");
    optIn.onActivate();
    analytics.onActivate();
    tenjin.onActivate();
    pushNotification.checkAuthStatusUpdate();
    notification.cancelReservedNotifications();
    sound_.rePlayBGM(kSystem);
    sound_.rePlaySEAll(kSystem);
    adManager.onActivate();
    adManager.unHideAllAds();
    scenes_._active();

    if (!playerWasAway) return;
    if (wasAwayLong()) {
        reboot();
    } else if (optIn.optInCompleted() && adManager.isReadyInterAdRectan() && !adManager.isShownJishaZengamen() &&
               !scenes_.isCurtainShown()) {
        adManager.showInterAdMC(InterAdType::Chudan);
    }
}

void MainShori::holdScreenAndSound(bool running) {
    // On iOS a reader's screen would otherwise dim mid-chapter, and the game's sound would silence other apps'.
    auto* device = core.platform.phone.powerAndAudio;
    if (!core.device.isIos || device == nullptr) return;
    device->keepAwake(running);
    if (running) device->useAmbientAudio();
}

void MainShori::savePlayTime() {
    const int64_t now = core.platform.clock.epochMs();
    // Whole seconds are added: a span of 90,500 ms adds 90. A clock that was set back gives a
    // negative span, which counts as 0.
    setForDB("System.PlayTimeSec",
             getFromDB("System.PlayTimeSec").toInt64() + std::max<int64_t>(0, now - activatedAtMs_) / 1000);
    setForDB(kLastLaunchKey, now / 1000, true);
}

bool MainShori::wasAwayLong() const {
    const int64_t leftAt = getFromDB(kLastLaunchKey).toInt64();
    // A stored 0 means that no leaving time is known, so the first run never counts as a long
    // absence. Both sides are in seconds.
    return leftAt != 0 && core.platform.clock.epochMs() / 1000 - leftAt >= AppInfo::rebootMinutes * int64_t{60};
}

void MainShori::reboot() {
    logInfo("rebootCallback()");
    adManager.closeAllAdsAndJisha();
    adManager.reset();
    sound_.stopBGM();
    sound_.stopSEAll();
    // A retry that the absence cut short must not make the next chapter start at its question.
    core.state.flags.RETRY_MODE = false;
    scenes_.toScene(SceneId::Title);
}

void MainShori::exit() {
    analytics.saveQueue();
    logInfo("exitCallback()");
    core.runtime.quit(0);
}

}  // namespace kuorimo

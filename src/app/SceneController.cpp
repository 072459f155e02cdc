/*
 * Carries a scene change through its stages, one frame at a time. `toScene` detaches the old
 * scene, decides whether an interstitial is due and closes the curtain; `step`, called on each
 * frame, then swaps the scenes, waits for the frame rate gate and the ad, and ends in
 * `finishChange`. `gate_` marks a change in progress, and while it exists `startedScene` answers
 * null. The ad's progress lives in `interAdDue_` and `interAdWaitFrames_`, which each `toScene`
 * sets afresh.
 */
#include "app/SceneController.h"

#include <fmt/format.h>

#include "app/InterAdPolicy.h"
#include "scenes/DescriptListScene.h"
#include "scenes/PlayScene.h"
#include "scenes/StageSelectScene.h"
#include "scenes/TitleScene.h"

namespace kuorimo {
namespace {

// An id without a line of its own gives the title scene, so a new scene needs a line here.
std::shared_ptr<BasicScene> makeScene(const Context& game, SceneId id) {
    if (id == SceneId::StageSelect) return game.runtime.make<StageSelectScene>(game);
    if (id == SceneId::Play) return game.runtime.make<PlayScene>(game);
    if (id == SceneId::DescriptList) return game.runtime.make<DescriptListScene>(game);
    return game.runtime.make<TitleScene>(game);
}

}  // namespace

SceneController::SceneController(const Context& game)
    : game_(game), loading_(game.runtime.make<Loading>(game.runtime)) {
    loading_->opened.connect(*this, [this] { game_.ads.unHideAllAds(); });
    game.runtime.enterFrame.connect(*this, [this] { step(); });
}

void SceneController::toScene(SceneId target, FrameRateGate::Demand demand) {
    // During a change whose swap is still to come `scene_` is null, so a second request keeps
    // `previous_` and `leaving_`. Going from Play to Title and at once to StageSelect therefore
    // still counts as leaving Play.
    if (scene_) {
        previous_ = target_;
        leaving_ = std::exchange(scene_, nullptr);
        leaving_->_remove();
    }
    target_ = target;
    if (previous_) game_.ads.addSceneChangeCnt();
    auto& ads = game_.ads;
    // `interAdCheck` comes first because it has effects of its own: it logs, uses up the ignore
    // flag and may reset the play count, whether or not an ad is ready.
    interAdDue_ = interAdCheck() && ads.areAdsAllowed() && !ads.isShownInterAdMC() &&
                  (ads.isReadyInterstitial() || ads.isReadyInterAdRectan());
    interAdWaitFrames_ = 0;
    ads.closeAllAdsAndJisha();
    gate_.emplace(game_.platform.clock, game_.state.fps, demand);
    game_.root.addChild(loading_).startFadeOut(interAdDue_);
    game_.sound.no_play_del_all();
}

bool SceneController::interAdCheck() {
    auto& state = game_.state;
    const auto seconds = game_.ads.getLastInterSec();
    logInterAdCheck(seconds);
    // The ignore flag holds for one change only, as reading it clears it. With no previous scene
    // it is not read and stays set.
    if (!previous_ || std::exchange(state.flags.INSTANT_IGNORE_INTER_AD_FLG, false)) return false;
    const bool due =
        isInterAdDue(*previous_, target_, game_.savedata.chapterClearCount(), seconds, state.gamePlayCount);
    if (due) state.gamePlayCount = 0;
    return due;
}

void SceneController::logInterAdCheck(int64_t seconds) const {
    const auto& ads = game_.ads;
    for (const auto& line :
         {std::string("********** interAdCheckCallback() **********"),
          fmt::format("previous scene: {}", previous_ ? nameOf(*previous_) : "none"),
          fmt::format("next scene: {}", nameOf(target_)), fmt::format("scene changes: {}", ads.getLastInterChangeCnt()),
          fmt::format("seconds since the last interstitial: {}", seconds),
          fmt::format("seconds since the last rewarded video: {}", ads.getLastRewardVideoSec())})
        Log::logInfo("Main", line);
}

void SceneController::step() {
    // A suspended game freezes the change where it is: no frames are counted and no ad is started.
    if (game_.state.chudanFlg) return;
    if (!gate_) {
        // With no change under way, each frame checks the network; the title is the one scene that
        // may stay open without it.
        if (!game_.ads.isNetworkReachable() && target_ != SceneId::Title) game_.ads.openNetworkErrorPop();
        return;
    }
    gate_->countFrame();
    if (loading_->isFadingOut()) return;
    if (loading_->isFinishedFadeOut()) swapScenes();
    // The gate is checked only after the swap, so the frames it judges include the new scene. Once
    // it is open, the ad has its turn.
    if (!gate_->isOpen()) return gate_->check();
    if (!holdForInterstitial()) finishChange();
}

void SceneController::swapScenes() {
    if (leaving_) {
        game_.runtime.tweens.stopAll();
        game_.bitmaps.disposeNotUseImages();
        std::exchange(leaving_, nullptr)->removeFromParent();
    }
    // `previous_` is empty only until a first scene has been left, so this fires for the first
    // build alone.
    if (!previous_) appStart.emit();
    scene_ = makeScene(game_, target_);
    game_.root.addChild(scene_);
    // Added again after the new scene, so that the curtain lies above it; the ad is then brought
    // above both.
    game_.root.addChild(loading_).keepFadeOut();
    game_.ads.keepTopInterAdMC();
    built.emit(previous_);
}

bool SceneController::holdForInterstitial() {
    if (game_.ads.isShownInterAdMC() || game_.ads.isPlayingVideoAd()) return true;
    if (!interAdDue_) return false;
    // Long enough for the curtain's notice to be read.
    if (interAdWaitFrames_++ < game_.state.fps / 2.5 + 1) return true;
    // Cleared before the start, so a change tries its ad once; from then on the first test holds
    // the change while the ad is up.
    interAdDue_ = false;
    return startInterstitial();
}

bool SceneController::startInterstitial() {
    auto& ads = game_.ads;
    // False when neither kind of ad is ready any more, which lets the change finish in the same
    // frame.
    if (!ads.isReadyInterstitial()) return ads.isReadyInterAdRectan() && ads.showInterAdMC(InterAdType::SceneChange);
    ads.playInterstitial("SceneChange", guard([this](VideoAdResult result) { interstitialFinishedCallback(result); }),
                         InterAdType::SceneChange);
    return true;
}

void SceneController::interstitialFinishedCallback(VideoAdResult result) {
    if (result == VideoAdResult::Finished || result == VideoAdResult::Canceled) {
        game_.ads.callInterAdEndCallback();
        game_.ads.resetInterAdCondition();
    } else if (game_.ads.isReadyInterAdRectan()) {
        game_.ads.showInterAdMC(InterAdType::SceneChange);
    } else {
        game_.ads.callInterAdEndCallback();
    }
}

void SceneController::finishChange() {
    // Must come before `_start`, since `startedScene` hides the scene for as long as the gate
    // exists.
    gate_.reset();
    loading_->startFadeIn();
    if (game_.transfer.torikomiSaikidou() || game_.so.get("dataikou").toInt() == 1) {
        if (!transferPop_) transferPop_ = game_.runtime.make<DataIkouPop>(game_);
        transferPop_->show();
    } else if (transferPop_) {
        transferPop_->close();
    }
    scene_->_start();
}

void SceneController::_chudan() {
    // A scene that is still behind the curtain is not told, as it has not had its `_start` yet.
    if (auto* scene = startedScene()) scene->_chudan();
}

void SceneController::_active() {
    if (auto* scene = startedScene()) scene->_active();
}

}  // namespace kuorimo

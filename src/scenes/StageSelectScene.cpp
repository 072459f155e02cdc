/*
 * Shows the stories in a scrolling list and leads to their chapters, the settings and the
 * explanations. Six row clips serve the whole list, and listReload fills them again at each line
 * change. A tap on a playable story opens the chapter dialog directly, while a tap on a locked one
 * is noted for my_loop, which offers the unlocking. The save's signals keep the key display
 * current and start the unlock animation.
 */
#include "scenes/StageSelectScene.h"

namespace kuorimo {
namespace {

constexpr size_t kSlots = 6;

}  // namespace

StageSelectScene::StageSelectScene(const Context& game)
    : BasicScene(game, nameOf(SceneId::StageSelect), BGM_STAGE_SELECT, Banner::Footer),
      scroller_(child("list.stagesObj"), rows(), {Catalogue::stageList.size(), child("listmask").bounds(), 20, 2}),
      chapters_(addChild(runtime().make<ChapterDialog>(game))),
      buttonFlag_(game.clicks) {
    game.savedata.refresh();
    child("list").mask = child("listmask").bounds();
    for (size_t slot = 0; slot < kSlots; ++slot) pictures_.emplace_back(row(slot).child("img"));
    child<TextField>("chapterTextMC.clearNumText").setText(std::to_string(game.savedata.chapterClearCount()));
    child<TextField>("chapterTextMC.stageNumText").setText(std::to_string(game.savedata.CHAPTER_NUM()));
    listReload();
    onUpdateKeyNum();
    // Taking the mode resets it, so the dialog opens by itself on one visit only, with the story
    // selected last.
    if (std::exchange(game.state.flags.firstViewMode, {}) == SceneFlags::FirstViewMode::Chapter) {
        chapters_.toSelectChapter(game.pro.selected().stageNo);
    }
}

std::vector<DisplayObject*> StageSelectScene::rows() const {
    std::vector<DisplayObject*> all;
    for (size_t slot = 0; slot < kSlots; ++slot) all.push_back(&row(slot));
    return all;
}

void StageSelectScene::_start() {
    BasicScene::_start();
    scroller_._start();
    scroller_.lineChange.connect(live, [this] { listReload(); });
    game.savedata.keyNum.connect(live, [this] { onUpdateKeyNum(); });
    game.savedata.unlockStage.connect(live, [this](int storyNo) { playUnlockTween(storyNo); });
    // One time and one position serve all rows; onStageButtonUp measures against the latest press.
    const auto onDown = [this](const PointerEvent& event) {
        pressedAtMs_ = runtime().clock.elapsedMs();
        pressedAtY_ = event.stage.y;
    };
    for (size_t slot = 0; slot < kSlots; ++slot) {
        game.clicks.addEventListenerDownUp(
            row(slot), onDown, [this, slot](const PointerEvent& event) { onStageButtonUp(slot, event.stage.y); });
    }
    chapters_.addEvent();
    buttonFlag_.watch(child("configButton"), Button::Config);
    buttonFlag_.watch(child("detailButton"), Button::Detail);
    // Cleared as it is read, so a gifted key is announced once.
    if (std::exchange(game.state.flags.NOTIFY_GET_KEY, false)) raise(unlock_, *this).onGiftedKey();
}

void StageSelectScene::_remove() {
    BasicScene::_remove();
    scroller_._stop();
}

void StageSelectScene::my_loop() {
    // Driven before the fade check, so the unlock pop-up keeps running while a picture
    // cross-fades. The result is kept because the list still scrolls under the pop-up, and only
    // the requests below are held back.
    const bool unlockIsOpen = drive(unlock_);
    if (fadeTween_.isPlaying()) return;
    scroller_.play_loop();
    if (drive(review_) || unlockIsOpen) return;
    // 0 means no request. A locked story goes before the two buttons, and what is not served in
    // this frame is dropped by after_loop.
    if (callUnlockPopFlag_ != 0) {
        raise(unlock_, *this).offer(game.pro.stageState(callUnlockPopFlag_));
    } else if (buttonFlag_.is(Button::Config)) {
        game.sound.playSE(SE_OK);
        callConfig(Config::Type::TYPE_ANYSCENE);
    } else if (buttonFlag_.is(Button::Detail)) {
        // Unlike the other branches this opens nothing on top but ends the visit.
        leaveFor(SceneId::DescriptList);
    } else if (!std::exchange(wasYudoChecked_, true) && game.ads.sinsaCheck() && game.savedata.willReviewYudo()) {
        // The exchange comes first and sets the flag whatever the other two checks say, so the
        // review is considered once per scene, in the first frame with nothing else to serve.
        raise(review_, *this)._start();
    }
}

void StageSelectScene::after_loop() {
    callUnlockPopFlag_ = 0;
    buttonFlag_.clear();
}

void StageSelectScene::listReload() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const auto story = storyIn(slot);
        pictures_[slot].setBitmapData(game.bitmaps.getTitleListBmp(story.stageNo, story.isPlayable()));
        row(slot).child("statusSymbol").gotoAndStop(story.isPlayable() ? "playable" : "lock");
        row(slot).child("cleared").visible = story.isCleared();
    }
}

void StageSelectScene::onStageButtonUp(size_t slot, double y) {
    const double distance = std::abs(y - pressedAtY_), heldMs = runtime().clock.elapsedMs() - pressedAtMs_;
    // A quick tap may slip further than a slow one: 60 units within 100 ms is a tap, after 200 ms
    // a drag. Up to 10 is a tap however long it is held, and more than 100 is a drag however
    // short.
    const bool wasDrag = distance > 100 || (heldMs > 150 && distance > 10);
    if (wasDrag) return;
    game.sound.playSE(SE_OK);
    if (const auto story = storyIn(slot); story.isPlayable()) {
        chapters_.toSelectChapter(story.stageNo);
    } else {
        // Kept as a story number, since the slot may show another story after scrolling.
        callUnlockPopFlag_ = story.stageNo;
    }
}

void StageSelectScene::onUpdateKeyNum() {
    for (int key = 1; key <= StatusManager::kMostKeys; ++key) {
        // With 2 keys held, stock1 and stock2 are opaque and the rest faded.
        child("stock" + std::to_string(key)).alpha = key <= game.savedata.unlockKeys() ? 1 : 0.3;
    }
}

void StageSelectScene::playUnlockTween(int storyNo) {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        // A story that is in none of the six rows plays no animation and no sound.
        if (storyIn(slot).stageNo != storyNo) continue;
        // my_loop returns early while this plays, so the list neither scrolls nor serves taps
        // until the picture has changed.
        fadeTween_ = pictures_[slot].setCrossFadeBitmap(game.bitmaps.getTitleListBmp(storyNo, true), 1);
        row(slot).child("statusSymbol").gotoAndPlay(2);
        playTween(Tween::serial({Tween::wait(0.3), Tween::call([this] { game.sound.playSE(SE_BROKE); })}));
    }
}

}  // namespace kuorimo

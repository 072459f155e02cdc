/*
 * Opens on one of three dialogs: spend a key, watch a video, or take note of a gifted key. Taps
 * are answered in the frame step, and both the key and the video end in unlock, which opens and
 * saves the story that offer stored.
 */
#include "popups/Unlock.h"

namespace kuorimo {
namespace {

constexpr double kFadeSec = 0.5;

}  // namespace

Unlock::Unlock(const Context& game)
    : Base_pop(game, "Unlock"),
      keyPicture_(child("unlockDialog.img")),
      videoPicture_(child("cmDialog.img")),
      buttonFlag_(game.clicks, TapFlag<Button>::Keep::FirstInOrder) {}

void Unlock::offer(const StageState& story) {
    stageNo_ = story.stageNo;
    for (auto* picture : {&keyPicture_, &videoPicture_})
        picture->setBitmapData(game.bitmaps.getTitleListBmp(stageNo_, story.isPlayable()));
    // A key goes before a video: with one key the player sees unlockDialog, with none cmDialog.
    openOn(game.savedata.unlockKeys() > 0 ? "unlockDialog" : "cmDialog");
}

void Unlock::onGiftedKey() {
    openOn("getDialog");
    Clip& notice = child("getDialog");
    notice.alpha = 0;
    // The notice slides from 340 to 320 while it fades in over half a second.
    notice.x = 340;
    playTween(Tween::to(notice, kFadeSec, {.x = 320, .alpha = 1}));
}

void Unlock::openOn(std::string_view dialog) {
    for (const char* name : {"unlockDialog", "cmDialog", "getDialog"}) child(name).visible = name == dialog;
    _start();
}

void Unlock::addEvent() {
    buttonFlag_.watch(child("unlockDialog.yes_btn"), Button::UseKey);
    buttonFlag_.watch(child("unlockDialog.no_btn"), Button::Cancel);
    buttonFlag_.watch(child("cmDialog.yes_btn"), Button::WatchVideo);
    buttonFlag_.watch(child("cmDialog.no_btn"), Button::Cancel);
    buttonFlag_.watch(child("getDialog.btn"), Button::Acknowledge);
    playStartTween(kFadeSec);
}

bool Unlock::my_loop() {
    if (drive(notifyPop_)) return true;
    const auto button = buttonFlag_.get();
    if (!button) return false;
    game.sound.playSE(button == Button::Cancel ? SE_NG : SE_OK);
    if (button == Button::UseKey) {
        // The key is taken before unlock, so the save there follows both changes.
        game.savedata.setUnlockKeys(game.savedata.unlockKeys() - 1);
        unlock();
    } else if (button == Button::WatchVideo) {
        // Connected before the video is offered, so that its outcome cannot be missed. An
        // unrewarded video changes nothing here, and the dialog stays open for another try or a
        // cancel.
        game.savedata.completeVideo.connect(*this, [this](bool rewarded) {
            if (rewarded) unlockByVideo();
        });
        raise(notifyPop_, *this).offer("StageUnlock");
    } else {
        playCloseTween(kFadeSec);
    }
    return true;
}

void Unlock::unlockByVideo() {
    game.savedata.addStageUnlockRewardCount();
    game.savedata.sendStageUnlockRewardCountData();
    restartInterAdCounts();
    // The video pop-up closes itself only in its own frame step, which this pop-up drives. As
    // unlock stops this one as well, both are stopped here.
    notifyPop_->_stop();
    unlock();
}

void Unlock::unlock() {
    game.savedata.setStagePlayable(stageNo_);
    game.savedata._save();
    game.savedata.sendStageUnlock(stageNo_);
    _stop();
}

}  // namespace kuorimo

/*
 * Opens on the video offer or on the dialog the subclass names, and turns recorded taps into
 * actions in the frame step. A tap on the hint button only raises the video pop-up; the hint is
 * granted later, from the completeVideo signal. setup has to come first, because grantHint reads
 * chapter_.
 */
#include "popups/HintOffer.h"

namespace kuorimo {

HintOffer::HintOffer(const Context& game, const std::string& symbol, std::string placement)
    : BasePop(game, symbol),
      buttonFlag(game.clicks),
      placement_(std::move(placement)),
      hintText_(child<TextField>("animeObj.hintDialog.hint_txt")) {}

void HintOffer::setup(const ChapterState& chapter) {
    chapter_ = chapter;
    hintText_.setText(game.pro.dataOf(chapter).hintText);
    showDialog(chapter.isUnlockedHint() ? unlockedDialog() : "cmDialog");
}

void HintOffer::showDialog(std::string_view name) {
    for (const auto& part : child("animeObj").children()) {
        // Only parts whose names end in "Dialog" are switched; the other art keeps its visibility.
        if (part->name.ends_with("Dialog")) part->visible = part->name == name;
    }
}

void HintOffer::finishShowPop() {
    buttonFlag.watch(child("animeObj.cmDialog.hintButton"), Button::Hint);
    buttonFlag.watch(child("animeObj.cmDialog.cancelButton"), Button::Close);
    game.savedata.completeVideo.connect(*this, [this](bool rewarded) {
        // Unlock listens to the same signal, so a reward counts here only while isWaiting holds.
        if (rewarded && isWaiting()) grantHint();
    });
}

void HintOffer::play_loop() {
    BasePop::play_loop();
    if (!drive(notifyPop_)) my_loop();
    // Cleared even when the video pop-up held the frame, so a tap recorded meanwhile is not acted
    // on later.
    buttonFlag.clear();
}

void HintOffer::my_loop() {
    if (buttonFlag.is(Button::Hint)) {
        game.sound.playSE(SE_OK);
        raise(notifyPop_, *this).offer(placement_);
    } else if (buttonFlag.is(Button::Close)) {
        game.sound.playSE(SE_OK);
        startClosePop();
    } else if (buttonFlag.is(Button::Retry)) {
        game.state.flags.RETRY_MODE = true;
        leaveFor(SceneId::Play);
    }
}

void HintOffer::grantHint() {
    game.savedata.setChapterState(chapter_->stageNo, chapter_->chapter, CHAPTER_STAT_UNLOCK_HINT);
    countReward();
    game.savedata._save();
    restartInterAdCounts();
    showDialog("hintDialog");
}

}  // namespace kuorimo

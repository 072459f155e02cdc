/*
 * Records a clear, chooses the logo and the left button by the outcome, and then runs in stages
 * from my_loop. The logo plays to its last frame, the buttons fade in one after another, and only
 * then are their taps watched. setup must come before the start, because the later steps use the
 * chapter, logo and button it stores. Retry, Next and Select leave the scene, while the other
 * buttons act within it.
 */
#include "popups/ResultPop.h"

namespace kuorimo {

ResultPop::ResultPop(const Context& game)
    : Base_pop(game, "ResultPop"), buttonFlag_(game.clicks, TapFlag<Button>::Keep::FirstInOrder) {
    registAd(part("ad"));
}

void ResultPop::setup(const ChapterState& chapter, bool isClear, bool hiddenExtraChapter) {
    chapter_ = chapter;
    if (isClear) recordClear();
    const auto next = chapter.after();
    // After a clear, a playable extra chapter with hiddenExtraChapter set gives the "complete"
    // logo and detailButton; with it unset, the same chapter gives "success" and toNextButton.
    const bool offersNext = next && next->isPlayable() && !(next->isExtraChapter() && hiddenExtraChapter);
    logo_ = &part(!isClear ? "failure" : offersNext ? "success" : "complete");
    leftButton_ = &part(!isClear ? "retryButton" : offersNext ? "toNextButton" : "detailButton");
    for (const char* name : {"retryButton", "toNextButton", "detailButton"})
        part(name).visible = &part(name) == leftButton_;
    // The buttons start transparent and are brought in by fadeButtonsIn.
    for (Clip* button : {leftButton_, &part("shareButton"), &part("lineButton"), &part("toSelectButton")})
        button->alpha = 0;
}

void ResultPop::recordClear() {
    // Read before the new state is written, so it tells how the chapter stood before this play. A
    // repeated clear is saved again but not reported.
    const bool firstClear = !chapter_->isCleared();
    game.savedata.setChapterState(chapter_->stageNo, chapter_->chapter, CHAPTER_STAT_CLEARED);
    game.savedata._save();
    if (!firstClear) return;
    game.savedata.refresh();
    game.savedata.sendChapterClear(chapter_->stageNo, chapter_->chapter);
    game.savedata.sendChapterClearCountData();
}

void ResultPop::addEvent() {
    game.ads.closeFooter();
    playStartTween(0.7, 0.1, [this] { logo_->gotoAndPlay(2); });
    part("adBack").gotoAndPlay(2);
}

bool ResultPop::my_loop() {
    // While the description is open it holds the frame, so neither the logo nor a tap is looked
    // at.
    if (drive(descriptionPop_)) return true;
    if (logo_ != nullptr && logo_->currentFrame() == logo_->totalFrames()) fadeButtonsIn();
    const auto button = buttonFlag_.get();
    if (button) act(*button);
    return button.has_value();
}

void ResultPop::fadeButtonsIn() {
    // Setting this to null keeps my_loop from starting the fades again in the next frame.
    logo_ = nullptr;
    std::vector<Tween> fades;
    for (Clip* button : {&part("shareButton"), &part("lineButton"), &part("toSelectButton"), leftButton_}) {
        // The wait grows with the fades already added: 0, 0.2, 0.4 and 0.6 seconds, so the last
        // button is fully shown after 1.1 seconds.
        fades.push_back(
            Tween::serial({Tween::wait(0.2 * static_cast<double>(fades.size())), Tween::fade(*button, 0.5, 1)}));
    }
    playTween(Tween::serial({Tween::parallel(fades), Tween::call([this] { buttonEvents(); })}));
}

void ResultPop::buttonEvents() {
    buttonFlag_.watch(part("toSelectButton"), Button::Select);
    buttonFlag_.watch(part("toNextButton"), Button::Next);
    buttonFlag_.watch(part("retryButton"), Button::Retry);
    buttonFlag_.watch(part("detailButton"), Button::Descript);
    buttonFlag_.watch(part("lineButton"), Button::Line);
    buttonFlag_.watch(part("shareButton"), Button::Share);
}

void ResultPop::act(Button button) {
    using Mode = SceneFlags::FirstViewMode;
    switch (button) {
        case Button::Descript:
            confirmInScene();
            // Has to come before dispDescriptionPop, whose pop-up starts its own music.
            game.sound.stopBGM();
            return dispDescriptionPop();
        case Button::Share:
            confirmInScene();
            game.sound.stopBGM();
            return game.requests.share.emit(
                {game.pro.dataOf(*chapter_).headerQuestionText, game.bitmaps.getShareImage(chapter_->stageNo)});
        case Button::Line:
            confirmInScene();
            return game.requests.linePop.emit();
        case Button::Retry:
            game.state.flags.RETRY_MODE = true;
            return leaveFor(SceneId::Play);
        case Button::Next:
            game.pro.select(chapter_->stageNo, chapter_->chapter + 1);
            return leaveFor(SceneId::Play);
        case Button::Select:
            // Depends only on whether a next chapter exists, not on whether it is playable or was
            // offered here.
            game.state.flags.firstViewMode = chapter_->after() ? Mode::Chapter : Mode::LastPlayStage;
            return leaveFor(SceneId::StageSelect);
    }
}

void ResultPop::confirmInScene() {
    game.sound.playSE(SE_OK);
    game.sound.stopSE(SE_SUDDEN);
}

void ResultPop::dispDescriptionPop() {
    if (!game.pro.stageState(chapter_->stageNo).isCleared()) return game.sound.playSE(SE_NG);
    game.sound.playSE(SE_OK);
    // The pop-up is made once and reused, so setup gives it the story's pages each time before it
    // starts.
    raise(descriptionPop_, *this).setup(chapter_->stageNo);
    descriptionPop_->startShowPop();
}

}  // namespace kuorimo

/*
 * Runs one chapter from story through question to result. The stage object reports through
 * signals: the end of a text moves the phase on at once, while a verdict is only stored. my_loop
 * then takes one step a frame, in the order pop-ups, buttons, running animations, stage object,
 * verdict and result. Input that a frame did not use is dropped in after_loop.
 */
#include "scenes/PlayScene.h"

#include "chapters/ChapterTable.h"
#include "core/Str.h"

namespace kuorimo {
namespace {

constexpr double kBannerRestingX = -3.5, kBannerSlide = 80;

}  // namespace

// Members are initialised in the order of their declaration: chapter_ has to come before data_ and
// stageObj_, which are made from it. The music is passed empty because the stage object that names
// it does not exist yet.
PlayScene::PlayScene(const Context& game)
    : BasicScene(game, nameOf(SceneId::Play), "", Banner::None),
      chapter_(game.pro.selected()),
      data_(game.pro.dataOf(chapter_)),
      stageObj_(child("stageContainer").addChild(makeStageObj(game, chapter_.stageNo, chapter_.chapter))),
      title_(child("titleContainer")),
      chapterLabel_(child("chapterContainer")),
      buttonFlag_(game.clicks) {
    MY_BGM = stageObj_.BGM();
    title_.setBitmapData(game.bitmaps.getStoryTitleImageForPlayScene(chapter_.stageNo));
    chapterLabel_.setBitmapData(game.bitmaps.getChapterImageForPlayScene(chapter_.chapter));
    // RETRY_MODE is only read here. _start still needs it and clears it there.
    if (chapter_.chapter == 1 && !game.state.flags.RETRY_MODE) raise(eyeCatch_, *this).setup(chapter_.stageNo);
}

void PlayScene::_start() {
    BasicScene::_start();
    ++game.state.gamePlayCount;
    game.ads.setHouchiOn(true);
    stageObj_.touchStageItem.connect(live, [this](const PhaseEvent& touch) { onPlayTouchMarker(touch); });
    // Only noted here; serveVerdict acts on it once no pop-up, button or animation takes the
    // frame.
    stageObj_.stageClear.connect(live, [this] { status_ = Verdict::IS_CLEAR; });
    stageObj_.stageFailed.connect(live, [this] { status_ = Verdict::IS_FAILED; });
    stageObj_.writeEnd.connect(live, [this] { onWritingEnd(); });
    clicked.connect(live, [this] { dispTouchFlag_ = true; });
    buttonFlag_.watch(child("skipButton"), Button::Skip);
    buttonFlag_.watch(child("refrainButton"), Button::Refrain);
    buttonFlag_.watch(child("hintButton"), Button::Hint);
    buttonFlag_.watch(child("settingButton"), Button::Config);

    // Clearing the flag lets the next chapter start normally. A retry starts the story like any
    // other run and then skips ahead, so startStory has to come first.
    if (std::exchange(game.state.flags.RETRY_MODE, false)) {
        startStory();
        stageObj_.onSkip();  // the story
        stageObj_.onSkip();  // the question
        stageObj_.textObj.textObjTweenSkip();
    } else if (eyeCatch_) {
        // The story waits for the card to close, and isHeldByPopup drives the card until then.
        eyeCatch_->closed.connect(live, [this] { startStorySoon(); });
        eyeCatch_->playCard();
    } else {
        startStorySoon();
    }
}

void PlayScene::startStorySoon() {
    // Tied to live, so leaving the scene within the half second cancels the start.
    runtime().tweens.play(live, Tween::serial({Tween::wait(0.5), Tween::call([this] { startStory(); })}));
}

void PlayScene::startStory() {
    child("skipButton").visible = stageObj_.isSkippable();
    stageObj_._start();
}

void PlayScene::my_loop() {
    // Buttons come before the two animation checks, so skip, settings and hint work even while the
    // question banner slides or the touch marker plays.
    if (isHeldByPopup() || serveButtons() || queTween_.isPlaying() || child("touchAnime").isPlaying()) return;
    // Tells the stage object once, in the first free frame after the marker animation has ended
    // and before its own loop runs.
    if (std::exchange(markerPlaying_, false)) stageObj_.onTouchMarkerFinished();
    if (stageObj_.play_loop() || serveVerdict()) return;
    if (std::exchange(resultViewFlag_, false)) {
        dispResultPop();
    } else if (buttonFlag_.is(Button::Refrain)) {
        // Served last: a tap on this button is lost if anything earlier takes the frame, since
        // after_loop clears it.
        raise(refrain_, *this).setup(data_);
        refrain_->_start();
    }
}

void PlayScene::after_loop() {
    stageObj_.frameEnd();
    buttonFlag_.clear();
    dispTouchFlag_ = false;
}

bool PlayScene::isHeldByPopup() {
    // The failed pop-up opens the result as it closes, hence the second look at that.
    return drive(resultPop_) || drive(findItemPop_) || drive(hintPop_) || drive(failedPop_) || resultPop_ ||
           drive(eyeCatch_) || drive(refrain_);
}

bool PlayScene::serveButtons() {
    if (buttonFlag_.is(Button::Skip)) {
        stageObj_.onSkip();
    } else if (buttonFlag_.is(Button::Config)) {
        callConfig(Config::Type::TYPE_PLAYSCENE);
    } else if (buttonFlag_.is(Button::Hint)) {
        raise(hintPop_, child("popContainer")).setup(chapter_);
        hintPop_->startShowPop();
    } else {
        return false;
    }
    return true;
}

bool PlayScene::serveVerdict() {
    // A clear goes through the item pop-up and then the ending. A failure goes straight to the
    // ending, after which a tap opens the failed pop-up. The three flags keep a step from
    // repeating, and returning true ends the frame.
    if (status_ == Verdict::IS_CLEAR && !dispFindItem_) {
        dispFindItemPop();
    } else if (status_ != Verdict::None && !endingPlayed_) {
        playEndingStory();
    } else if (status_ == Verdict::IS_FAILED && !dispFailed_ && dispTouchFlag_) {
        dispFailedPop();
    } else {
        return false;
    }
    return true;
}

void PlayScene::onWritingEnd() {
    const std::string phase = stageObj_.currentPhase();
    if (phase == "Story") {
        child("skipButton").visible = false;
        child("refrainButton").visible = stageObj_.isWordSelectType();
        // Loading the next label from the end of the last text is what links the phases: the story
        // leads to the word selection or straight to the question.
        stageObj_.loadLabel(stageObj_.isWordSelectType() ? "SelectWindow" : "Question");
    } else if (phase == "Question") {
        showQuestion();
    } else if (Str::contains(phase, "Answer")) {
        // The result is left to my_loop, so that it does not open over a pop-up or a running
        // animation.
        resultViewFlag_ = true;
    }
}

void PlayScene::showQuestion() {
    stageObj_.textObj.stopTextObj();
    child("refrainButton").visible = true;
    child("hintButton").visible = !data_.hintText.empty();
    Clip& banner = child("question");
    Clip& sliding = banner.child("tweenTarget");
    sliding.child<TextField>("in_txt").setText(data_.headerQuestionText);
    sliding.child("finger").gotoAndPlay(1);
    // A tween still running would go on writing the position and alpha set below.
    queTween_.stop();
    banner.visible = true;
    banner.alpha = 0;
    // Starts at -3.5 - 80 = -83.5 and slides right to -3.5.
    sliding.x = kBannerRestingX - kBannerSlide;
    queTween_ = playTween(
        Tween::parallel({Tween::to(sliding, 1, {.x = kBannerRestingX}, ease::cubicOut), Tween::fade(banner, 1, 1)}));
}

void PlayScene::onPlayTouchMarker(const PhaseEvent& touch) {
    if (!stageObj_.touchMarkerEnabled) return;
    Clip& marker = child("touchAnime");
    marker.x = touch.px;
    marker.y = touch.py;
    marker.gotoAndPlay(2);
    // Makes my_loop report the marker's end; until the animation stops, the stage object's loop is
    // held.
    markerPlaying_ = true;
}

void PlayScene::dispFindItemPop() {
    // Set before the item is looked at, so that a clear without an item is not served here again.
    // With an item, serveVerdict plays the ending once the pop-up no longer holds the frame.
    dispFindItem_ = true;
    const StageItem* item = stageObj_.touchItem();
    if (item == nullptr || item->name.empty()) return playEndingStory();
    raise(findItemPop_, child("popContainer")).setup(*item);
    findItemPop_->startShowPop();
}

void PlayScene::playEndingStory() {
    endingPlayed_ = true;
    child("hintButton").visible = child("refrainButton").visible = false;
    if (const auto label = stageObj_.getAfterStoryLabel(); !label.empty()) {
        stageObj_.loadLabel(label);
    } else {
        // Without a label there is no answer text whose end would bring up the result, so the next
        // pop-up opens at once.
        status_ == Verdict::IS_CLEAR ? dispResultPop() : dispFailedPop();
    }
    Clip& banner = child("question");
    queTween_.skip();
    queTween_ =
        playTween(Tween::serial({Tween::fade(banner, 1, 0), Tween::call([&banner] { banner.visible = false; })}));
}

void PlayScene::dispFailedPop() {
    dispFailed_ = true;
    // A chapter without a hint text skips the failed pop-up; otherwise the result follows when
    // that pop-up closes.
    if (data_.hintText.empty()) return dispResultPop();
    raise(failedPop_, child("popContainer")).setup(chapter_);
    failedPop_->closed.connect(live, [this] { dispResultPop(); });
    failedPop_->startShowPop();
}

void PlayScene::dispResultPop() {
    game.sound.stopSEAll();
    // Any verdict but IS_CLEAR is passed on as not cleared.
    raise(resultPop_, child("popContainer")).setup(chapter_, status_ == Verdict::IS_CLEAR, !stageObj_.gotoExtraChapter);
    resultPop_->_start();
}

}  // namespace kuorimo

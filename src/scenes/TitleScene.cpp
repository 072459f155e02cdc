/*
 * Runs the title screen from a frame loop: taps watched through buttonFlag_ only raise a flag, and
 * my_loop acts on it after moving the slideshow on. While the tutorial clip is still playing,
 * my_loop returns early, so neither the slides nor those buttons respond. Two picture clips take
 * turns as upper and lower layer, the new picture fading in over the old one.
 */
#include "scenes/TitleScene.h"

#include "core/Random.h"

namespace kuorimo {
namespace {

constexpr int kSlideFadeFrames = 24, kSlideRestFrames = 48;

}  // namespace

TitleScene::TitleScene(const Context& game)
    : BasicScene(game, nameOf(SceneId::Title), BGM_STAGE_SELECT, Banner::None),
      buttonFlag_(game.clicks),
      upperBg_(&child("bgLoopContainer.back1")),
      lowerBg_(&child("bgLoopContainer.back2")) {
    lowerBg_->visible = false;
    if (game.savedata.tutorialFlag()) return;
    tutorial_ = &addChild(runtime().make<Clip>(runtime(), "Tutorial"));
    tutorial_->x = AppInfo::stageWidth / 2.0;
    tutorial_->y = AppInfo::stageHeight / 2.0;
    tutorial_->gotoAndStop(2);
}

void TitleScene::_start() {
    BasicScene::_start();
    game.ads.setHouchiOn(true);
    game.ads.closeFooter();
    game.clicks.addEventListenerDown(child("touchArea"),
                                     [this](const PointerEvent&) { buttonFlag_.set(Button::StageSelect); });
    game.clicks.addEventListener(child("ppButton"), [this] { game.sys.openPrivacyPolicy(); });
    buttonFlag_.watch(child("lineButton"), Button::Line);
    if (tutorial_ != nullptr) {
        buttonFlag_.watch(tutorial_->child("taiken.btn"), Button::JumpTutorial);
        tutorial_->play();
    }
    if (game.ads.zengamenCnt() == 0) game.ads.showJishaZengamen();
}

void TitleScene::my_loop() {
    if (tutorial_ != nullptr && tutorial_->currentFrame() < tutorial_->totalFrames()) return;
    stepSlideshow();
    if (buttonFlag_.is(Button::StageSelect)) {
        leaveFor(SceneId::StageSelect);
    } else if (buttonFlag_.is(Button::JumpTutorial)) {
        // Set and saved before leaving, so that the constructor finds the flag next time and
        // leaves the tutorial out.
        game.savedata.setTutorialFlag();
        game.savedata._save();
        game.pro.select(Catalogue::stageList.front(), 1);
        leaveFor(SceneId::Play);
    } else if (buttonFlag_.is(Button::Line)) {
        game.sound.playSE(SE_OK);
        onCallLinePop();
    }
}

void TitleScene::stepSlideshow() {
    // A fade adds 1/24 a call and keeps the counter at 0. At rest the counter has to pass 48, so
    // the slide changes on the 49th call.
    if (upperBg_->alpha < 1) {
        upperBg_->alpha += 1.0 / kSlideFadeFrames;
        waitCnt_ = 0;
    } else if (++waitCnt_ > kSlideRestFrames) {
        changeSlide();
    }
    // Worked out after changeSlide has set alpha to 0, so the old picture already shows beneath
    // the new one in the same call.
    lowerBg_->visible = upperBg_->alpha < 1;
}

/// A picture clip has a frame for each story number.
void TitleScene::changeSlide() {
    // Starts as the picture on show, so at least one draw is made and repeats are drawn again. The
    // list must hold some other story for the loop to end.
    int story = upperBg_->currentFrame();
    while (story == upperBg_->currentFrame()) {
        story = Catalogue::stageList[Random::range<size_t>(runtime().random, 0, Catalogue::stageList.size() - 1)];
    }
    std::swap(upperBg_, lowerBg_);
    upperBg_->parent()->bringToFront(*upperBg_);
    upperBg_->visible = true;
    upperBg_->alpha = 0;
    upperBg_->gotoAndStop(story);
}

}  // namespace kuorimo

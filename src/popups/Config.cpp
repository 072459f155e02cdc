/*
 * Runs the settings pop-up. The sound switch and the review button act straight from their
 * listeners; the other buttons raise flags that my_loop serves, at most one a frame. Since
 * after_loop clears the flags on every step, a tap made during a fade or an interstitial ad is
 * dropped, not kept for later.
 */
#include "popups/Config.h"

#include "widgets/DummySprite.h"

namespace kuorimo {

Config::Config(const Context& game)
    : Base_pop(game, "Config"),
      buttonFlag_(game.clicks, TapFlag<Button>::Keep::FirstInOrder),
      uiButtonFlag_(game.clicks) {
    setDummySprite(*this);
}

void Config::setup(Type type) {
    // Exactly one of the two shows: the stage select button belongs to TYPE_PLAYSCENE alone.
    child("dialog.thanks").visible = type != Type::TYPE_PLAYSCENE;
    child("dialog.stageSelectButton").visible = type == Type::TYPE_PLAYSCENE;
}

void Config::addEvent() {
    child("bg").gotoAndPlay("in");
    showSwitch();
    game.clicks.addEventListener(child("dialog.bgm_mc.btn"), [this] { onSoundSwitch(); });
    game.clicks.addEventListener(child("dialog.review_mc"), [this] { onReviewButton(); });
    buttonFlag_.watch(child("dialog.back_btn"), Button::Back);
    buttonFlag_.watch(child("dialog.shareButton"), Button::Share);
    buttonFlag_.watch(child("dialog.line_mc"), Button::Line);
    uiButtonFlag_.watch(child("dialog.stageSelectButton"), UiButton::StageSelect);
    uiButtonFlag_.watch(child("dialog.wallButton"), UiButton::JishaWall);
}

bool Config::my_loop() {
    const auto button = buttonFlag_.get();
    // The second group gets its turn only when the first has no tap; otherwise its own tap from
    // that frame is lost.
    if (!button) return actOnUiButton();
    game.sound.playSE(SE_OK);
    // Of these three only Back closes the pop-up; the others emit a request for listeners to carry
    // out.
    if (button == Button::Back) _stop();
    if (button == Button::Line) game.requests.linePop.emit();
    if (button == Button::Share) game.requests.share.emit({"", game.bitmaps.getDefaultShareImage()});
    return true;
}

bool Config::actOnUiButton() {
    const auto button = uiButtonFlag_.get();
    if (!button) return false;
    if (button == UiButton::JishaWall) {
        game.ads.showJishaWall();
        game.sound.playSE(SE_OK);
    } else {
        game.state.flags.INSTANT_IGNORE_INTER_AD_FLG = true;
        leaveFor(SceneId::StageSelect);
    }
    return true;
}

void Config::onSoundSwitch() {
    MySystem& settings = game.savedata.mysystem;
    // One switch flips both settings, and its picture follows bgmNg, so showSwitch has to come
    // after the change.
    settings.setSeNg(!settings.seNg());
    settings.setBgmNg(!settings.bgmNg());
    settings._save();
    game.sound.muteSet();
    game.sound.playSE(SE_OK);
    showSwitch();
}

void Config::onReviewButton() {
    game.sound.playSE(SE_OK);
    game.sys.openReview();
    // The review page opens on every tap, but the mark is saved and yudoEnd called only while
    // "review" is not yet 1.
    if (game.so.get("review").toInt() == 1) return;
    game.so.data["review"] = 1;
    game.so.flush();
    game.savedata.mysystem.yudoEnd();
}

}  // namespace kuorimo

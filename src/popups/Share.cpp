/*
 * Fills a card with the text and picture to share, and passes them on when one of three buttons is
 * tapped; sharing leaves the card open, and the OK button fades it out.
 */
#include "popups/Share.h"

#include "widgets/DummySprite.h"

namespace kuorimo {
namespace {

constexpr double kFadeSec = 0.5;

}  // namespace

Share::Share(const Context& game) : Base_pop(game, "Share"), picture_(child("dialog.img")) {
    setDummySprite(*this);
    child("dialog.noSheet").visible = !game.sys.canShare();
}

void Share::setup(PopEvent content) {
    content_ = std::move(content);
    // The default picture is stored in content_, so the one shown is also the one shared.
    if (!content_.image) content_.image = game.bitmaps.getDefaultShareImage();
    picture_.setBitmapData(content_.image);
    child<TextField>("dialog.copy_txt").setText(game.sys.shareCardText(content_.message));
}

void Share::addEvent() {
    game.clicks.addEventListener(child("dialog.ok_btn"), [this] { okTapped_ = true; });
    for (const char* button : {"dialog.tw_btn", "dialog.line_btn", "dialog.share_btn"}) {
        // Shares the plain message, not the card text made from it in setup. The content is read
        // at the time of the tap.
        game.clicks.addEventListener(child(button), [this] { game.sys.openShare(content_.message, content_.image); });
    }
    playStartTween(kFadeSec);
}

bool Share::my_loop() {
    if (!okTapped_) return false;
    game.sound.playSE(SE_OK);
    playCloseTween(kFadeSec);
    return true;
}

}  // namespace kuorimo

/*
 * Shows the text of a chapter and turns presses on it into a held state and a tap flag, which the
 * reader polls. The window's own fade, the fade in the middle of a text and the colour change each
 * have a handle, so one can run without ending another. Cards for the answer push the text down to
 * make room.
 */
#include "chapters/TextWindow.h"

#include "runtime/Utf8.h"
#include "widgets/TextAutoFitter.h"

namespace kuorimo {
namespace {

constexpr int kLineBreakWait = 12, kHeldLineBreakWait = 1, kDotWait = 3;
constexpr double kLongestTapMs = 800, kCardRoom = 140;

}  // namespace

TextWindow::TextWindow(const Context& game)
    : View(game, "TextWindow"),
      textWriter(child<TextField>("questionText"), game.state.fps),
      cardPicture_(child("ansWindow.bmpContainer")) {
    name = "textObjC";
    visible = false;
    textWriter.setMachiKai(kLineBreakWait);
    textWriter.setMachi(U'・', kDotWait);
    textWriter.setMachi(U'.', kDotWait);
}

void TextWindow::addEvent() {
    pressed.connect(*this, [this] {
        held_ = true;
        textWriter.setMachiKai(kHeldLineBreakWait);
        // Only a press while the text waits at its end marker is a tap however long it lasts. A press in the pause
        // between two rows would otherwise turn the page it hurried as soon as it was let go.
        pressedAtMs_ = child("endAnime").visible ? std::nullopt : std::optional(runtime().clock.elapsedMs());
    });
    released.connect(*this, [this] { onRelease(); });
    rolledOut.connect(*this, [this] { onRelease(); });
}

void TextWindow::onRelease() {
    held_ = false;
    textWriter.setMachiKai(kLineBreakWait);
    // Let go after 300 ms it is a tap; after 900 ms it only hurried the text.
    if (!pressedAtMs_ || runtime().clock.elapsedMs() - *pressedAtMs_ < kLongestTapMs) tapped_ = true;
    showQuick(false);
}

void TextWindow::viewTextObj() {
    // Asked for at each label with text, but the fade runs only when the window was away.
    if (std::exchange(viewing_, true)) return;
    // Finishing a running fade-out first lets its last step hide the window before it is made
    // visible below.
    fade_.skip();
    alpha = 0;
    visible = true;
    fade_ = playTween(Tween::fade(*this, 0.5, 1));
}

void TextWindow::stopTextObj() {
    if (!std::exchange(viewing_, false)) return;
    fade_.skip();
    // A skipped text may have left a fade-in running, which would bring the window back as it leaves.
    dispFade_.stop();
    fade_ = playTween(Tween::serial({Tween::fade(*this, 0.5, 0), Tween::call([this] { visible = false; })}));
}

void TextWindow::setDispText(bool shown) {
    dispFade_.skip();
    // Only alpha changes. `visible` stays true, so the stage still treats the window as present
    // and keeps the banner closed.
    dispFade_ = playTween(Tween::fade(*this, 0.7, shown ? 1 : 0));
}

void TextWindow::setRed(bool red, double seconds) {
    colorFade_.skip();
    Clip& normal = child("normalFilter");
    Clip& crimson = child("redFilter");
    // Both backgrounds must show during the cross-fade; this also brings them back after
    // `hideBackgrounds`.
    normal.visible = crimson.visible = true;
    colorFade_ = playTween(
        Tween::parallel({Tween::fade(normal, seconds, red ? 0 : 1), Tween::fade(crimson, seconds, red ? 1 : 0)}));
}

void TextWindow::hideBackgrounds() {
    child("normalFilter").visible = child("redFilter").visible = false;
}

void TextWindow::showEndMarker() {
    Clip& marker = child("endAnime");
    // The reader calls this on each waiting frame, so the animation restarts only if the marker
    // was hidden.
    if (std::exchange(marker.visible, true)) return;
    showQuick(false);
    marker.gotoAndPlay(1);
}

void TextWindow::showItemCard(const StageItem& item) {
    makeRoomForCard();
    if (item.image.empty()) return;
    child("ansWindow").visible = true;
    cardPicture_.setBitmapData(game.bitmaps.getBitmapData(item.image));
    TextAutoFitter(child<TextField>("ansWindow.descriptText")).setText(item.descript);
}

void TextWindow::showChoiceCard(const std::string& phrase) {
    makeRoomForCard();
    child("ansWindow_choice").visible = true;
    TextAutoFitter text(child<TextField>("ansWindow_choice.descriptText"));
    // The length counts characters, not bytes: 19 give size 32, 20 give 28.
    text.setTextSize(decodeUtf8(phrase).size() < 20 ? 32 : 28);
    text.setText(phrase);
}

// The shift is relative, so each call moves the parts another 140 down.
void TextWindow::makeRoomForCard() {
    for (const char* part : {"questionText", "endAnime", "quick", "normalFilter", "redFilter"})
        child<DisplayObject>(part).y += kCardRoom;
}

}  // namespace kuorimo

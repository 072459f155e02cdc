#pragma once

#include "chapters/TextWrite.h"
#include "popups/View.h"
#include "widgets/BitmapContainer.h"

namespace kuorimo {

/// The window that a chapter is read in. While it shows it takes every tap on the picture.
class TextWindow : public View {
public:
    explicit TextWindow(const Context& game);

    TextWrite textWriter;

    void addEvent();
    bool isHeld() const { return held_; }
    /// Released since the last frame, and not after a long hold that only hurried the text.
    bool wasTapped() const { return tapped_; }
    void forgetTap() { tapped_ = false; }

    void viewTextObj();
    void stopTextObj();
    void textObjTweenSkip() { fade_.skip(); }
    bool isFading() const { return fade_.isPlaying(); }
    /// Fades it away or back in the middle of a text; it goes on taking taps.
    void setDispText(bool shown);
    bool isDispFading() const { return dispFade_.isPlaying(); }

    void setRed(bool red, double seconds);
    void hideBackgrounds();
    void showQuick(bool shown) { child("quick").alpha = shown ? 1 : 0; }
    void showEndMarker();
    void hideEndMarker() { child("endAnime").visible = false; }

    /// These move the text down and put a card above it.
    void showItemCard(const StageItem& item);
    void showChoiceCard(const std::string& phrase);

private:
    void onRelease();
    void makeRoomForCard();

    BitmapContainer cardPicture_;
    TweenHandle fade_, dispFade_, colorFade_;
    /// Empty when the last press came while the end marker showed.
    std::optional<double> pressedAtMs_;
    bool viewing_ = false, held_ = false, tapped_ = false;
};

}  // namespace kuorimo

/*
 * Puts an item's name and description into one text field, with the name in its own colour and
 * size, and closes on the next button.
 */
#pragma once

#include "popups/BasePop.h"
#include "runtime/Utf8.h"
#include "widgets/BitmapContainer.h"
#include "widgets/TextAutoFitter.h"

namespace kuorimo {

/// Shows what the player found by a right answer.
class ItemFindPop : public BasePop {
public:
    explicit ItemFindPop(const Context& game)
        : BasePop(game, "ItemFindPop"),
          picture_(child("animeObj.bmpContainer")),
          text_(child<TextField>("animeObj.descriptText")) {}

    void setup(const StageItem& item) {
        // An item without an image leaves the picture container untouched.
        if (!item.image.empty()) picture_.setBitmapData(game.bitmaps.getBitmapData(item.image));
        text_.setText(item.name + "\n" + item.descript);
        // The range is counted in decoded characters, not bytes: a name of three kanji takes nine
        // bytes in UTF-8 but must give the range 0 to 3.
        child<TextField>("animeObj.descriptText").setStyle(0, decodeUtf8(item.name).size(), {kNameColor, kNameSize});
    }

    void startShowPop() override {
        BasePop::startShowPop();
        game.sound.playSE("ResultOKSE");
    }

private:
    static constexpr uint32_t kNameColor = 0x8C1A14;
    static constexpr double kNameSize = 38;

    void finishShowPop() override {
        game.clicks.addEventListener(child("animeObj.nextButton"), [this] {
            game.sound.playSE(SE_OK);
            startClosePop();
        });
    }

    BitmapContainer picture_;
    TextAutoFitter text_;
};

}  // namespace kuorimo

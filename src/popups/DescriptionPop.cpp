/*
 * Gathers a story's numbered pages into strings for the page control, and starts the pop-up
 * together with its own music; the page buttons and the close button answer only after
 * finishShowPop has registered their listeners.
 */
#include "popups/DescriptionPop.h"

namespace kuorimo {

DescriptionPop::DescriptionPop(const Context& game)
    : BasePop(game, "DescriptionPop"),
      pages_(game, child("animeObj.pageChanger"), child<TextField>("animeObj.descriptionText")),
      title_(child("animeObj.titleBase")) {}

void DescriptionPop::setup(int storyNo) {
    const auto& description = game.pro.story(storyNo).getDescription();
    std::vector<std::string> pages;
    // Pages are read from Page1 upwards until a label is missing, so Page1, Page2 and Page4 give
    // two pages.
    while (const auto* rows = description.getLabelData("Page" + std::to_string(pages.size() + 1))) {
        auto& page = pages.emplace_back();
        for (const auto& row : *rows) page += row.sentence + "\n";
    }
    pages_.setPages(std::move(pages));
    title_.setBitmapData(game.bitmaps.getTitleBmp(storyNo));
}

void DescriptionPop::startShowPop() {
    BasePop::startShowPop();
    game.sound.playBGM(BGM_DESCRIPTION);
}

void DescriptionPop::finishShowPop() {
    pages_.addEvent();
    game.clicks.addEventListener(child("animeObj.closeButton"), [this] {
        game.sound.playSE(SE_NG);
        startClosePop();
    });
}

}  // namespace kuorimo

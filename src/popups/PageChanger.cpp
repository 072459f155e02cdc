/*
 * Keeps the current page between 1 and the page count, and sends every change through turnTo,
 * which updates the art and then tells the listeners.
 */
#include "popups/PageChanger.h"

#include "runtime/TextField.h"

namespace kuorimo {

void PageChanger::_init(int pageMax) {
    pageMax_ = pageMax;
    art_.child("txts").visible = pageMax > 1;
    art_.child<TextField>("txts.totalPageText").setText(std::to_string(pageMax));
    // This emits pageChange too, so the listener's pages must be in place before _init, as in
    // PagedText.
    turnTo(1);
}

void PageChanger::addEvent() {
    game_.clicks.addEventListener(art_.child("prevPageButton"), [this] { step(-1); });
    game_.clicks.addEventListener(art_.child("nextPageButton"), [this] { step(1); });
}

void PageChanger::step(int by) {
    // On page 3 of 3, a step of 1 would give 4 and is dropped without sound or signal.
    if (page_ + by < 1 || page_ + by > pageMax_) return;
    game_.sound.playSE(SE_OK);
    turnTo(page_ + by);
}

void PageChanger::turnTo(int page) {
    page_ = page;
    art_.child<TextField>("txts.curPageText").setText(std::to_string(page));
    art_.child("prevPageButton").visible = page > 1;
    art_.child("nextPageButton").visible = page < pageMax_;
    pageChange.emit(page);
}

}  // namespace kuorimo

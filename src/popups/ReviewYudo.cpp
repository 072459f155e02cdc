/*
 * Leads through three dialogs, of which showStep keeps one visible at a time. Each frame step
 * answers at most one tap, and a rating goes before the other buttons.
 */
#include "popups/ReviewYudo.h"

namespace kuorimo {
namespace {

constexpr int kRating = 1, kPleaseReview = 2, kThanks = 3;

}  // namespace

void ReviewYudo::addEvent() {
    ratingFlag_.watch(child("dialog1.hyouka_btn1"), Rating::Pleased);
    ratingFlag_.watch(child("dialog1.hyouka_btn2"), Rating::Pleased);
    ratingFlag_.watch(child("dialog1.hyouka_btn3"), Rating::Displeased);
    buttonFlag_.watch(child("dialog2.review_btn"), Button::Review);
    buttonFlag_.watch(child("dialog2.ignore_btn"), Button::Ignore);
    buttonFlag_.watch(child("dialog3.ignore_btn"), Button::Close);
    showStep(kRating);
}

bool ReviewYudo::my_loop() {
    if (const auto rating = ratingFlag_.get()) {
        game.sound.playSE(SE_OK);
        // A displeased player skips the review request and goes straight to the thanks.
        showStep(rating == Rating::Pleased ? kPleaseReview : kThanks);
        return true;
    }
    const auto button = buttonFlag_.get();
    if (!button) return false;
    button == Button::Review ? game.sys.openReview() : game.sound.playSE(button == Button::Ignore ? SE_NG : SE_OK);
    // Review and Ignore both lead on to the thanks; only its own button stops the pop-up.
    button == Button::Close ? _stop() : showStep(kThanks);
    return true;
}

void ReviewYudo::showStep(int step) {
    for (const int each : {kRating, kPleaseReview, kThanks})
        child("dialog" + std::to_string(each)).visible = each == step;
    // Called as soon as the thanks appears, not when it is closed.
    if (step == kThanks) game.savedata.mysystem.yudoEnd();
}

}  // namespace kuorimo

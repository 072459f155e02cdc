#pragma once

#include "popups/HintOffer.h"

namespace kuorimo {

/// Follows a wrong answer: it offers the hint and then a retry. Closing it leads on to the result.
class FailedPop : public HintOffer {
public:
    explicit FailedPop(const Context& game) : HintOffer(game, "FailedPop", "FailedHint") {}

    void startShowPop() override {
        HintOffer::startShowPop();
        game.sound.playSE("ResultNGSE");
    }

private:
    void finishShowPop() override {
        HintOffer::finishShowPop();
        buttonFlag.watch(child("animeObj.watchedDialog.cancelButton"), Button::Close);
        buttonFlag.watch(child("animeObj.hintDialog.cancelButton"), Button::Retry);
    }
    const char* unlockedDialog() const override { return "watchedDialog"; }
};

}  // namespace kuorimo

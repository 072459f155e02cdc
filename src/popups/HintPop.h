/*
 * Makes HintOffer open straight on a hint that is already unlocked, and counts and reports each
 * hint granted here.
 */
#pragma once

#include "popups/HintOffer.h"

namespace kuorimo {

/// The hint, asked for while the question is open.
class HintPop : public HintOffer {
public:
    explicit HintPop(const Context& game) : HintOffer(game, "HintPop", "Hint") {}

private:
    void finishShowPop() override {
        // The base call watches the offer's buttons and connects completeVideo; without it no hint
        // could be granted.
        HintOffer::finishShowPop();
        buttonFlag.watch(child("animeObj.hintDialog.cancelButton"), Button::Close);
    }
    const char* unlockedDialog() const override { return "hintDialog"; }
    void countReward() override {
        game.savedata.addHintRewardCount();
        game.savedata.sendHintRewardCountData();
    }
};

}  // namespace kuorimo

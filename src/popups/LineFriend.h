/*
 * Records taps as flags and answers them in the frame step, with the confirm sound for both
 * buttons.
 */
#pragma once

#include "popups/Base_pop.h"

namespace kuorimo {

/// Invites the player to follow the maker's messaging account.
class LineFriend : public Base_pop {
public:
    explicit LineFriend(const Context& game) : Base_pop(game, "LineFriend"), buttonFlag_(game.clicks) {}

private:
    enum class Button { Close, Friend };

    void addEvent() override {
        buttonFlag_.watch(child("dialog.close_btn"), Button::Close);
        buttonFlag_.watch(child("dialog.friend_btn"), Button::Friend);
    }
    bool my_loop() override {
        if (!buttonFlag_.get()) return false;
        game.sound.playSE(SE_OK);
        // Opening the account does not stop the pop-up; it stays until the close button is tapped.
        buttonFlag_.is(Button::Close) ? _stop() : game.sys.openLineFriend();
        return true;
    }
    // Without this the same tap would still be recorded at the next step.
    void after_loop() override { buttonFlag_.clear(); }

    TapFlag<Button> buttonFlag_;
};

}  // namespace kuorimo

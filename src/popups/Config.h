#pragma once

#include "popups/Base_pop.h"

namespace kuorimo {

/// The settings: the sound switch, and the ways to review, share and leave a chapter.
class Config : public Base_pop {
public:
    enum class Type { TYPE_PLAYSCENE, TYPE_ANYSCENE };

    explicit Config(const Context& game);

    void setup(Type type);

private:
    /// In the order in which they are served when several are tapped in one frame.
    enum class Button { Back, Line, Share };
    /// Served after those; the two share one slot, in which a later tap replaces an earlier one.
    enum class UiButton { StageSelect, JishaWall };

    void addEvent() override;
    bool my_loop() override;
    void after_loop() override {
        buttonFlag_.clear();
        uiButtonFlag_.clear();
    }
    bool actOnUiButton();
    void showSwitch() { child("dialog.bgm_mc.btn").gotoAndStop(game.savedata.mysystem.bgmNg() ? "off" : "on"); }
    void onSoundSwitch();
    void onReviewButton();

    TapFlag<Button> buttonFlag_;
    TapFlag<UiButton> uiButtonFlag_;
};

}  // namespace kuorimo

/*
 * Moves one stage's container by numbered story actions and adds a typing sound on top of the base
 * class's writing loop. The two meet in move_: while that tween plays, writing_loop reports busy
 * without calling the base, so the text waits for the container.
 */
#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The stall slides away and returns in the dark, its door opens, and her last words click as they are typed.
class StageObj_6_5 : public StageObj {
public:
    StageObj_6_5(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"container.dark"}); }

private:
    void storyAction(int number) override {
        if (number == 1) animate("container.door");
        if (number == 2) animate("container.door.door2");
        if (number == 3)
            move_ =
                playTween(Tween::serial({Tween::to(child("container"), 0.7, {.x = -400, .alpha = 0}),
                                         setVisible("container.light", false), setVisible("container.dark", true)}));
        if (number == 4) {
            textObj.hideBackgrounds();
            clicking_ = true;
        }
        if (number == 5) {
            // Both tweens drive the container's x and alpha, so the earlier one is skipped before
            // the way back starts.
            move_.skip();
            move_ = playTween(Tween::to(child("container"), 0.25, {.x = 0, .alpha = 1}));
        }
    }

    bool writing_loop() override {
        constexpr std::u32string_view kSilent = U"「」 　";
        if (move_.isPlaying()) return true;
        const bool busy = StageObj::writing_loop();
        const TextWrite& writer = textObj.textWriter;
        // The flag stays false until action 4, so earlier text makes no click here.
        if (clicking_ && writer.isStart() && kSilent.find(writer.getLastChar()) == std::u32string_view::npos)
            game.sound.playSE(SE_TEXTWRITING);
        return busy;
    }

    TweenHandle move_;
    bool clicking_ = false;
};

}  // namespace kuorimo

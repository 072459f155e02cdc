/*
 * Drives three stages by numbered story actions that play tweens or switch named children. The
 * last stage also runs a timer: the end of the question text arms waitCount_, my_loop counts it
 * up, and when it runs out jisan fades in and item1C is shown.
 */
#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// A phone rises into view.
class StageObj_10_2 : public StageObj {
public:
    StageObj_10_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"keitai"}); }

private:
    void storyAction(int number) override {
        if (number == 1) {
            // Placed at 830 first, so that the tween to 510 lifts it by 320 while it fades in.
            child("keitai").y = 830;
            playTween(Tween::parallel({fadeIn("keitai"), Tween::to(child("keitai"), 0.5, {.y = 510}, ease::quadOut)}));
        }
    }
};

/// The view beyond the platform changes.
class StageObj_10_3 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) animate("bg2");
    }
};

/// The answer comes only to a player who waits four seconds.
class StageObj_10_5 : public StageObj {
public:
    StageObj_10_5(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"keitai", "bg2", "jisan", "white", "item1C"});
        child("bg1").gotoAndStop(2);
    }

private:
    void streamWriteEnd() override {
        if (currentPhase() == "Question") waitCount_ = 1;
        StageObj::streamWriteEnd();
    }

    bool my_loop() override {
        // Zero means the timer is off, and it is armed at 1. At 30 fps the limit is 120, so the
        // 120th call brings the count to 121 and fires.
        if (waitCount_ > 0 && ++waitCount_ > 4 * game.state.fps) {
            waitCount_ = 0;
            playTween(fadeIn("jisan"));
            child("item1C").visible = true;
        }
        return StageObj::my_loop();
    }

    void storyAction(int number) override {
        if (number == 1) animate("bg1");
        if (number == 4) whiteTween_ = playTween(fadeIn("white"));
        if (number == 5) {
            // The fade-in is skipped before a second tween takes over the same clip.
            whiteTween_.skip();
            whiteTween_ = playTween(fade("white", 0));
            hide({"jisan", "bg1"});
            child("bg2").visible = true;
        }
        if (number == 6) playTween(slideIn("keitai", -100, 66));
        if (number == 7) {
            playTween(fade("jisan", 0));
            child("bg1").gotoAndPlay("light");
        }
    }

    TweenHandle whiteTween_;
    int waitCount_ = 0;
};

}  // namespace kuorimo

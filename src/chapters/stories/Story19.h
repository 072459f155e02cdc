/*
 * Swaps pictures of a figure as numbered story actions arrive. Each constructor hides the pictures
 * that come later, and an action then shows one by visibility or by a tween. Where a later action
 * may have to cut a change short, the tween's handle is kept so that it can be skipped first.
 */
#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The figure moves while the eyes are shut.
class StageObj_19_2 : public StageObj {
public:
    StageObj_19_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"daruma2"}); }

private:
    void storyAction(int number) override {
        if (number == 1) {
            hide({"daruma1"});
            child("daruma2").visible = true;
        }
    }
};

/// The figure comes near, feigns kindness, and then grows angry.
class StageObj_19_3 : public StageObj {
public:
    StageObj_19_3(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"daruma3", "daruma4_lie", "daruma4_angry"});
    }

private:
    void storyAction(int number) override {
        if (number == 1) {
            hide({"daruma2"});
            child("daruma3").visible = true;
        }
        if (number == 2) change("daruma3", "daruma4_lie");
        if (number == 3) change("daruma4_lie", "daruma4_angry");
    }

    void change(const char* from, const char* to) {
        // Skipping comes first because daruma4_lie is the target of one change and the source of
        // the next, so two running tweens would pull on the same clip.
        darumaTw_.skip();
        darumaTw_ = playTween(Tween::serial({crossFade(from, to), setVisible(from, false)}));
    }

    TweenHandle darumaTw_;
};

/// The figure ends one way for each phrase.
class StageObj_19_4 : public StageObj {
public:
    StageObj_19_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"daruma5", "daruma6", "daruma7"});
    }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(fadeOutThenIn("daruma4", "daruma5"));
        // Unlike action 1, this keeps its handle, which action 3 skips before fading in daruma7.
        if (number == 2) darumaTween_ = playTween(fadeOutThenIn("daruma4", "daruma6"));
        if (number == 3) {
            darumaTween_.skip();
            darumaTween_ = playTween(fadeIn("daruma7"));
        }
    }

    TweenHandle darumaTween_;
};

}  // namespace kuorimo

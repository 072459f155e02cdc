#pragma once

#include "chapters/RevealingStageObj.h"
#include "chapters/StageObj.h"

namespace kuorimo {

/// The eye comes to the hole in the frost as I feel myself watched, just before the question.
class StageObj_9_2 : public RevealingStageObj {
public:
    StageObj_9_2(const Context& game, const ChapterPlan& plan) : RevealingStageObj(game, plan, "item1C") {}
};

/// The view changes under a black cover, and the music with the answer.
class StageObj_9_3 : public StageObj {
public:
    StageObj_9_3(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"kuro", "bg1"}); }

private:
    void storyAction(int number) override {
        if (number == 1)
            playTween(Tween::serial({fadeIn("kuro"), setVisible("bg1", true), setVisible("bg2", false), fade("kuro", 0),
                                     setVisible("kuro", false)}));
    }

    void loadLabel(const std::string& label) override {
        StageObj::loadLabel(label);
        if (label == "Answer") game.sound.playBGM(BGM_COMING_CLOSER);
    }
};

/// The figure springs out of sight, and comes back changed.
class StageObj_9_4 : public StageObj {
public:
    StageObj_9_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"bloodFilter"}); }

private:
    void storyAction(int number) override {
        if (number == 1) {
            child("container.girl1").gotoAndStop(2);
            child("bloodFilter").visible = true;
            hide({"container.teketeke"});
        }
        if (number == 2) {
            leap_.skip();
            child("container").y = 478;
            leap_ = playTween(fade("container", 1));
        }
        if (number == 3) {
            const auto spring =
                Tween::parallel({Tween::by(child("container"), 0.25, {.y = -700}), fade("container", 0, 0.3)});
            leap_ = playTween(Tween::serial({Tween::by(child("container"), 0.1, {.y = 100}), spring}));
            game.sound.playSE("tumbling");
        }
    }

    TweenHandle leap_;
};

}  // namespace kuorimo

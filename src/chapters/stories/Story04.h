#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The child moves when the question ends, and shows herself in the answer.
class StageObj_4_1 : public StageObj {
public:
    StageObj_4_1(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"girl1_2", "girl1_3"}); }

private:
    void streamWriteEnd() override {
        if (currentPhase() == "Question") playTween(crossFade("girl1_1", "girl1_2"));
        StageObj::streamWriteEnd();
    }

    void storyAction(int number) override {
        if (number == 1) playTween(fadeIn("girl1_3"));
    }
};

/// The child changes her place during the story.
class StageObj_4_2 : public StageObj {
public:
    StageObj_4_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"girl1_4"}); }

private:
    void storyAction(int number) override {
        if (number == 2)
            playTween(Tween::serial({fade("girl1_3", 0), setVisible("girl1_3", false), fadeIn("girl1_4")}));
    }
};

/// The child turns one way or the other.
class StageObj_4_4 : public StageObj {
public:
    StageObj_4_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"girl1_3"}); }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(Tween::serial({fadeOutThenIn("girl1_4", "girl1_3"), setVisible("girl1_4", false)}));
        if (number == 2) playTween(Tween::serial({fadeOutThenIn("girl1_3", "girl1_4"), setVisible("girl1_3", false)}));
    }
};

/// The child appears once more, fades, and leaves a mist.
class StageObj_4_5 : public StageObj {
public:
    StageObj_4_5(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"moya", "girl1_5"}); }

private:
    void storyAction(int number) override {
        if (number == 3) animate("moya");
        if (number == 4) appearance_ = playTween(fadeIn("girl1_5"));
        if (number == 5) {
            appearance_.skip();
            playTween(fade("girl1_5", 0));
        }
    }

    TweenHandle appearance_;
};

}  // namespace kuorimo

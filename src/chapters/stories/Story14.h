#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The children change in the answer.
class StageObj_14_2 : public StageObj {
public:
    StageObj_14_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"enji2"}); }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(Tween::serial({Tween::wait(0.5), crossFade("enji1", "enji2", 1)}));
    }
};

}  // namespace kuorimo

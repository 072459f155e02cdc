#pragma once

#include "chapters/RevealingStageObj.h"
#include "chapters/StageObj.h"

namespace kuorimo {

/// The room changes while it is dark.
class StageObj_13_1 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) child("bg").gotoAndStop(2);
    }
};

/// The barefoot prints among the boot tracks show when the moonlight falls on the floor, with the question.
class StageObj_13_2 : public RevealingStageObj {
public:
    StageObj_13_2(const Context& game, const ChapterPlan& plan)
        : RevealingStageObj(game, plan, "hadashi", At::Question) {}
};

/// The woman turns into the torch's light when the player shines it on her.
class StageObj_13_3 : public RevealingStageObj {
public:
    StageObj_13_3(const Context& game, const ChapterPlan& plan) : RevealingStageObj(game, plan, "turned") {}
};

/// It begins in total darkness.
class StageObj_13_4 : public StageObj {
public:
    StageObj_13_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { doCommand("BlackOutStart"); }
};

}  // namespace kuorimo

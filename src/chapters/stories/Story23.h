#pragma once

#include "chapters/RevealingStageObj.h"
#include "chapters/StageObj.h"

namespace kuorimo {

/// The crayon is picked up for the answer. Chapters 2 and 3 work the same way.
class StageObj_23_1 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void loadLabel(const std::string& label) override {
        StageObj::loadLabel(label);
        if (label == "Answer") hide({"kureyon"});
    }
};

/// The husband comes to look.
class StageObj_23_4 : public RevealingStageObj {
public:
    StageObj_23_4(const Context& game, const ChapterPlan& plan) : RevealingStageObj(game, plan, "husband") {}
};

/// The wall is broken open, and something inside the hole moves.
class StageObj_23_5 : public StageObj {
public:
    StageObj_23_5(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"inhole"});
        child("bg").gotoAndStop(2);
    }

private:
    void storyAction(int number) override {
        if (number == 1) child("inhole").visible = true;
        if (number == 2) animate("inhole");
        if (number == 3) animate("bg");
    }
};

}  // namespace kuorimo

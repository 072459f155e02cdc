#pragma once

#include "chapters/RevealingStageObj.h"
#include "chapters/StageObj.h"

namespace kuorimo {

/// The handprints come onto the glass with the wet slapping.
class StageObj_11_1 : public RevealingStageObj {
public:
    StageObj_11_1(const Context& game, const ChapterPlan& plan) : RevealingStageObj(game, plan, "tegata") {}
};

/// A door opens on one picture, which the answer turns into another, until the door shuts again.
class StageObj_11_2 : public StageObj {
public:
    StageObj_11_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"questionImg", "answerImg"});
    }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(fadeOutThenIn("door", "questionImg"));
        // The doors shut behind me with the riders aboard, so the platform is no longer in view.
        if (number == 2) playTween(fadeOutThenIn("answerImg", "door"));
    }

    void loadLabel(const std::string& label) override {
        StageObj::loadLabel(label);
        if (label == "Answer") playTween(fadeOutThenIn("questionImg", "answerImg"));
    }
};

/// The shadows come closer.
class StageObj_11_3 : public StageObj {
public:
    StageObj_11_3(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"shadow2", "shadow3"}); }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(fadeIn("shadow2"));
        if (number == 2) playTween(fadeOutThenIn("shadow2", "shadow3"));
    }
};

/// The shadow is suddenly near.
class StageObj_11_4 : public StageObj {
public:
    StageObj_11_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"shadow4"}); }

private:
    void storyAction(int number) override {
        if (number == 3) {
            hide({"shadow3"});
            child("shadow4").visible = true;
        }
    }
};

/// A phone lights up and is put away.
class StageObj_11_5 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 4) child("sp").gotoAndStop(2);
        if (number == 5) hide({"sp"});
    }
};

}  // namespace kuorimo

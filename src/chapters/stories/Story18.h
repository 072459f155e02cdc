#pragma once

#include "chapters/RevealingStageObj.h"
#include "chapters/StageObj.h"

namespace kuorimo {

/// The doll comes in with long hair, is cut to the jaw with the others, and has long hair again with the question.
class StageObj_18_1 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) hide({"item1C"});
    }
    void loadLabel(const std::string& label) override {
        StageObj::loadLabel(label);
        if (label == "Question") child("item1C").visible = true;
    }
};

/// The head disappears, and its hair is left hanging from the drawer.
class StageObj_18_2 : public StageObj {
public:
    StageObj_18_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"item1C"}); }

private:
    void storyAction(int number) override {
        if (number != 1) return;
        hide({"kubi"});
        child("item1C").visible = true;
    }
};

/// The head appears with the question, and leaves the rack when it is shut in its box.
class StageObj_18_3 : public RevealingStageObj {
public:
    StageObj_18_3(const Context& game, const ChapterPlan& plan) : RevealingStageObj(game, plan, "kubi", At::Question) {}

private:
    void storyAction(int number) override {
        if (number == 1) playTween(fade("kubi", 0));
    }
};

/// The doll moves.
class StageObj_18_5 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) animate("doll");
    }
};

}  // namespace kuorimo

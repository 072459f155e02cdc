#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The head disappears.
class StageObj_18_2 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) hide({"kubi"});
    }
};

/// The head appears with the question.
class StageObj_18_3 : public StageObj {
public:
    StageObj_18_3(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"kubi"}); }

private:
    void loadLabel(const std::string& label) override {
        StageObj::loadLabel(label);
        if (label == "Question") child("kubi").visible = true;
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

#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The studio changes, and the flash goes off in the answer.
class StageObj_21_2 : public StageObj {
public:
    StageObj_21_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"camFlash"});
        child("bg").gotoAndStop(2);
    }

private:
    void storyAction(int number) override {
        if (number == 1) animate("bg");
        if (number == 2) animate("camFlash");
    }
};

/// The picture changes during the story.
class StageObj_21_3 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 2) animate("bg");
    }
};

/// The print develops.
class StageObj_21_4 : public StageObj {
public:
    StageObj_21_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { child("bg").gotoAndStop(2); }

private:
    void storyAction(int number) override {
        if (number == 3) animate("bg");
    }
};

/// The album is opened.
class StageObj_21_5 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 4) child("cover").gotoAndStop(2);
    }
};

}  // namespace kuorimo

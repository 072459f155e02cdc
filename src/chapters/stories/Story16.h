#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The water jar keeps the lid we shut on it until the question, when fingers from inside push the lid up.
class StageObj_16_5 : public StageObj {
public:
    StageObj_16_5(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"item1C"}); }

private:
    void loadLabel(const std::string& label) override {
        StageObj::loadLabel(label);
        if (label != "Question") return;
        hide({"lid"});
        child("item1C").visible = true;
    }
};

}  // namespace kuorimo

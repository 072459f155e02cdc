#pragma once

#include "chapters/RevealingStageObj.h"

namespace kuorimo {

/// While the story is read, the gap shows only a shadow; her eye and fingers are there when the question is put.
class StageObj_7_1 : public RevealingStageObj {
public:
    StageObj_7_1(const Context& game, const ChapterPlan& plan)
        : RevealingStageObj(game, plan, "item1C.woman", At::Question) {}
};

/// The lost key stays out of sight until its bell rings in the night, held out from under the refrigerator.
class StageObj_7_2 : public RevealingStageObj {
public:
    StageObj_7_2(const Context& game, const ChapterPlan& plan) : RevealingStageObj(game, plan, "item1C") {}
};

}  // namespace kuorimo

#pragma once

#include "chapters/RevealingStageObj.h"

namespace kuorimo {

/// The lost key stays out of sight until its bell rings in the night, held out from under the refrigerator.
class StageObj_7_2 : public RevealingStageObj {
public:
    StageObj_7_2(const Context& game, const ChapterPlan& plan) : RevealingStageObj(game, plan, "item1C") {}
};

}  // namespace kuorimo

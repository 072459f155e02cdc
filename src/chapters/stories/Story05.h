#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// Mother and child change when the question ends.
class StageObj_5_2 : public StageObj {
public:
    StageObj_5_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"oyako2"}); }

private:
    void streamWriteEnd() override {
        if (currentPhase() == "Question") playTween(crossFade("oyako1", "oyako2"));
        StageObj::streamWriteEnd();
    }
};

}  // namespace kuorimo

#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// A chapter's picture that keeps one of its children hidden until the chapter's first own command fades it in.
class RevealingStageObj : public StageObj {
public:
    RevealingStageObj(const Context& game, const ChapterPlan& plan, const char* revealed)
        : StageObj(game, plan), revealed_(revealed) {
        hide({revealed});
    }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(fadeIn(revealed_));
    }

    const char* revealed_;
};

}  // namespace kuorimo

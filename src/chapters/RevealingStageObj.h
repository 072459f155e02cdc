#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// A chapter's picture that keeps one of its children hidden until the story brings it in: faded in at the
/// chapter's first own command, or shown with the question.
class RevealingStageObj : public StageObj {
public:
    enum class At { FirstCommand, Question };

    RevealingStageObj(const Context& game, const ChapterPlan& plan, const char* revealed, At at = At::FirstCommand)
        : StageObj(game, plan), revealed_(revealed), at_(at) {
        hide({revealed});
    }

private:
    void storyAction(int number) override {
        if (at_ == At::FirstCommand && number == 1) playTween(fadeIn(revealed_));
    }
    void loadLabel(const std::string& label) override {
        StageObj::loadLabel(label);
        if (at_ == At::Question && label == "Question") child(revealed_).visible = true;
    }

    const char* revealed_;
    At at_;
};

}  // namespace kuorimo

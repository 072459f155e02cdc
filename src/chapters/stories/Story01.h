#pragma once

#include "chapters/RevealingStageObj.h"
#include "chapters/StageObj.h"

namespace kuorimo {

/// The fourth cord holds the net's corner until it snaps; the arm that holds it instead comes with the question.
class StageObj_1_3 : public RevealingStageObj {
public:
    StageObj_1_3(const Context& game, const ChapterPlan& plan)
        : RevealingStageObj(game, plan, "item1C", At::Question) {}

private:
    void storyAction(int number) override {
        if (number == 1) child("himo").gotoAndStop(2);
    }
};

/// Read behind closed eyes; what waits when they open spells out its greeting.
class StageObj_1_4 : public StageObj {
public:
    StageObj_1_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"anserImage"});
        blink.playTween(0, 1);
    }

private:
    void onSelectWord(int number) override {
        StageObj::onSelectWord(number);
        hide({"defObj"});
        child("anserImage").visible = true;
        textObj.textWriter.setMachiKai(1);
        textObj.setRed(true, 0);
    }

    bool writing_loop() override {
        constexpr std::u32string_view kGreeting = U"こんばはコンバハ";
        const bool busy = StageObj::writing_loop();
        if (currentPhase() == "Answer" && kGreeting.find(textObj.textWriter.getLastChar()) != std::u32string_view::npos)
            game.sound.playSE(SE_TEXTWRITING);
        return busy;
    }
};

}  // namespace kuorimo

#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The doll lies with her lids shut until the click behind my back opens them, so that the question's picture
/// differs from the one the story showed.
class StageObj_3_1 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) child("lids").visible = false;
    }
};

/// The telephone rings until it is tapped, and then the receiver is lifted. Chapter 3 works the same way.
class StageObj_3_2 : public StageObj {
public:
    StageObj_3_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"hakkouObj", "juwaki2"});
    }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(Tween::serial({Tween::wait(0.5), fadeIn("hakkouObj")}));
    }

    void setItemNo(int number) override {
        StageObj::setItemNo(number);
        if (number > 0) game.sound.stopSE("Stage_3_2_1_SE");
    }

    void onTouchMarkerFinished() override {
        if (touchedItemNo != 1) return;
        game.sound.playSE("Stage_3_2_2_SE");
        playTween(crossFade("juwaki1", "juwaki2"));
    }
};

/// The receiver is put down as the story ends.
class StageObj_3_4 : public StageObj {
public:
    StageObj_3_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"juwaki3"}); }

private:
    void streamWriteEnd() override {
        if (currentPhase() == "Story") playTween(crossFade("juwaki2", "juwaki3"));
        StageObj::streamWriteEnd();
    }
};

/// The bundled line rises to the ceiling at the sound in the dark, it changes after the right tap, and the caller
/// drops in when the answer ends.
class StageObj_3_5 : public StageObj {
public:
    StageObj_3_5(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"merisan", "sen1", "item1C"});
    }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(Tween::parallel({fade("bundle", 0), fadeIn("sen1"), fadeIn("item1C")}));
    }

    void setItemNo(int number) override {
        StageObj::setItemNo(number);
        if (number == 1)
            playTween(Tween::serial({Tween::wait(1.5), Tween::call([this] { child("sen1").gotoAndStop(2); })}));
    }

    bool my_loop() override { return StageObj::my_loop() || drop_.isPlaying(); }

    void streamWriteEnd() override {
        if (currentPhase() == "Answer") {
            textObj.visible = false;
            Clip& caller = child("merisan");
            caller.visible = true;
            caller.y = -1000;
            drop_ = playTween(Tween::to(caller, 0.7, {.x = 0, .y = 0}, ease::backOut));
        }
        StageObj::streamWriteEnd();
    }

    TweenHandle drop_;
};

}  // namespace kuorimo

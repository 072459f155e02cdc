#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The girl gives way to the place.
class StageObj_22_1 : public StageObj {
public:
    StageObj_22_1(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"bg"}); }

private:
    void storyAction(int number) override {
        if (number == 1) playTween(crossFade("girl1", "bg"));
    }
};

/// The camera passes through the picture, and then comes back to stay.
class StageObj_22_2 : public StageObj {
public:
    StageObj_22_2(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        hide({"lightBurst", "camera"});
    }

private:
    void storyAction(int number) override {
        if (number == 1) animate("lightBurst");
        if (number == 2) child("bg").gotoAndStop(2);
        if (number == 3) {
            bringCamera(Tween::serial({Tween::call([this] { child("camera").gotoAndStop(2); }), Tween::wait(0.5)}));
        }
        if (number == 4) bringCamera(Tween::to(child("camera"), 0.5, {.x = 860, .alpha = 0}, ease::quadIn));
        if (number == 5) {
            cameraTween_.skip();
            child("camera").gotoAndStop(3);
        }
    }

    void bringCamera(Tween then) {
        cameraTween_.skip();
        child("camera").gotoAndStop(1);
        cameraTween_ = playTween(Tween::serial({slideIn("camera", -220, 320), Tween::wait(1), std::move(then)}));
    }

    TweenHandle cameraTween_;
};

/// A photograph slides in, and the one I take from the window takes its place.
class StageObj_22_3 : public StageObj {
public:
    StageObj_22_3(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"photo", "photoNew"}); }

private:
    void storyAction(int number) override {
        if (number == 6) playTween(slideIn("photo", -93, 320));
        if (number == 7) playTween(crossFade("photo", "photoNew"));
    }
};

/// The player takes the photograph: a shutter stands in for the touch marker.
class StageObj_22_4 : public StageObj {
public:
    StageObj_22_4(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) {
        touchMarkerEnabled = false;
        hide({"cameraFlash", "kuro", "camera"});
        child("bg").gotoAndStop(2);
    }

private:
    void setItemNo(int number) override {
        StageObj::setItemNo(number);
        if (number != 1) return;
        animate("cameraFlash");
        game.sound.playSE(SE_CAMERA_SHUTTER);
    }

    bool my_loop() override { return StageObj::my_loop() || child("cameraFlash").isPlaying(); }

    void storyAction(int number) override {
        if (number == 7) {
            child("kuro").visible = true;
            child("kuro").alpha = 0;
            child("camera").gotoAndStop(4);
            playTween(
                Tween::parallel({fade("kuro", 0.75), Tween::serial({Tween::wait(0.3), slideIn("camera", -220, 320)})}));
        }
        // The flash has faded: the third frame leaves the girl out of the water.
        if (number == 8) child("bg").gotoAndStop(3);
    }
};

/// The last photograph slides in.
class StageObj_22_5 : public StageObj {
public:
    StageObj_22_5(const Context& game, const ChapterPlan& plan) : StageObj(game, plan) { hide({"photo"}); }

private:
    void storyAction(int number) override {
        if (number == 8) playTween(slideIn("photo", -220, 320));
    }
};

}  // namespace kuorimo

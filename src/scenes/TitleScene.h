#pragma once

#include "scenes/BasicScene.h"

namespace kuorimo {

/// The title, over a slideshow of the stories, with the tutorial until the player has used it.
class TitleScene : public BasicScene {
public:
    explicit TitleScene(const Context& game);

    void _start() override;

private:
    enum class Button { StageSelect, JumpTutorial, Line };

    void my_loop() override;
    void after_loop() override { buttonFlag_.clear(); }
    void stepSlideshow();
    void changeSlide();

    TapFlag<Button> buttonFlag_;
    Clip* upperBg_;
    Clip* lowerBg_;
    Clip* tutorial_ = nullptr;
    int waitCnt_ = 0;
};

}  // namespace kuorimo

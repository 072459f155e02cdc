#pragma once

#include <deque>

#include "popups/ReviewYudo.h"
#include "popups/Unlock.h"
#include "scenes/BasicScene.h"
#include "scenes/ChapterDialog.h"
#include "widgets/Scroller.h"

namespace kuorimo {

/// The scrolling list of stories, with the player's keys and the count of cleared chapters.
class StageSelectScene : public BasicScene {
public:
    explicit StageSelectScene(const Context& game);

    void _start() override;
    void _remove() override;

private:
    enum class Button { Config, Detail };

    Clip& row(size_t slot) const { return child("list.stagesObj.stage" + std::to_string(slot + 1) + "Button"); }
    StageState storyIn(size_t slot) const {
        return game.pro.stageState(Catalogue::stageList.at(scroller_.rowOf(slot)));
    }
    std::vector<DisplayObject*> rows() const;
    void my_loop() override;
    void after_loop() override;
    void listReload();
    void onStageButtonUp(size_t slot, double y);
    void onUpdateKeyNum();
    void playUnlockTween(int storyNo);

    Scroller scroller_;
    std::deque<BitmapContainer> pictures_;
    ChapterDialog& chapters_;
    std::shared_ptr<Unlock> unlock_;
    std::shared_ptr<ReviewYudo> review_;
    TapFlag<Button> buttonFlag_;
    /// The locked story tapped since the last frame, or 0.
    int callUnlockPopFlag_ = 0;
    double pressedAtMs_ = 0, pressedAtY_ = 0;
    TweenHandle fadeTween_;
    bool wasYudoChecked_ = false;
};

}  // namespace kuorimo

#pragma once

#include "chapters/StageObj.h"
#include "popups/EyeCatch.h"
#include "popups/FailedPop.h"
#include "popups/HintPop.h"
#include "popups/ItemFindPop.h"
#include "popups/Refrain.h"
#include "popups/ResultPop.h"
#include "scenes/BasicScene.h"

namespace kuorimo {

/// Plays the selected chapter: it leads the chapter's picture from story to question, and turns the picture's
/// verdict into the found item, the answer text and the result.
class PlayScene : public BasicScene {
public:
    explicit PlayScene(const Context& game);

    void _start() override;

    const StageObj& stageObj() const { return stageObj_; }

private:
    enum class Button { Skip, Refrain, Config, Hint };
    enum class Verdict { None, IS_CLEAR, IS_FAILED };

    void my_loop() override;
    void after_loop() override;
    bool isHeldByPopup();
    bool serveButtons();
    bool serveVerdict();

    void startStory();
    void startStorySoon();
    void onWritingEnd();
    void showQuestion();
    void onPlayTouchMarker(const PhaseEvent& touch);
    void dispFindItemPop();
    void playEndingStory();
    void dispFailedPop();
    void dispResultPop();

    const ChapterState chapter_;
    const ChapterData& data_;
    StageObj& stageObj_;
    BitmapContainer title_, chapterLabel_;
    TapFlag<Button> buttonFlag_;
    std::shared_ptr<EyeCatch> eyeCatch_;
    std::shared_ptr<ResultPop> resultPop_;
    std::shared_ptr<ItemFindPop> findItemPop_;
    std::shared_ptr<HintPop> hintPop_;
    std::shared_ptr<FailedPop> failedPop_;
    std::shared_ptr<Refrain> refrain_;
    TweenHandle queTween_;
    Verdict status_ = Verdict::None;
    bool dispTouchFlag_ = false, markerPlaying_ = false, resultViewFlag_ = false;
    /// Each of these steps is taken once.
    bool dispFindItem_ = false, endingPlayed_ = false, dispFailed_ = false;
};

}  // namespace kuorimo

#pragma once

#include "chapters/ChapterPlan.h"
#include "chapters/Fader.h"
#include "chapters/MyBlink.h"
#include "chapters/SelectPhrase.h"
#include "chapters/StoryReader.h"

namespace kuorimo {

/// A chapter's picture. It reads the chapter one label at a time, acts on the rows' commands, and judges a tap on
/// the picture or a chosen phrase. The play scene steps it and decides which label comes next.
class StageObj : public View {
public:
    StageObj(const Context& game, const ChapterPlan& plan);

    /// A label has been read to its end.
    Signal<const PhaseEvent&> writeEnd;
    /// A tap is being judged.
    Signal<const PhaseEvent&> touchStageItem;
    Signal<> stageClear, stageFailed;

    void _start();
    /// Answers whether the picture is busy.
    bool play_loop();
    /// Drops the input that this frame did not use.
    void frameEnd();
    virtual void loadLabel(const std::string& label);
    void onSkip();
    virtual void onTouchMarkerFinished() {}
    /// Empty when no text follows the judgement.
    std::string getAfterStoryLabel() const;

    const char* BGM() const { return plan_.music; }
    const std::string& currentPhase() const { return phase_; }
    bool isWordSelectType() const { return data_.getLabelData("SelectWindow") != nullptr; }
    /// The opening story had been read to its end before this play.
    bool isSkippable() const { return isSkippable_; }
    /// Null until the player has answered.
    const StageItem* touchItem() const { return touchedItemNo >= 0 ? &data_.answerItem : nullptr; }

    TextWindow& textObj;
    bool touchMarkerEnabled = true;
    /// The answer given has opened the extra chapter.
    bool gotoExtraChapter = false;

protected:
    virtual bool my_loop();
    virtual bool writing_loop();
    virtual void streamWriteEnd();
    /// The chapter's own commands, "SP1" to "SP8".
    virtual void storyAction(int /*number*/) {}
    /// Runs at every tap, also one that is never judged, and at a choice.
    virtual void setItemNo(int number) { touchedItemNo = number; }
    virtual void onSelectWord(int number);
    virtual bool checkClear(int itemNo) { return itemNo > 0 && (plan_.onlyRight == 0 || itemNo == plan_.onlyRight); }

    void doCommand(const std::string& action, const std::string& target = "");
    void countReading();

    void hide(std::initializer_list<const char*> names);
    Tween fade(const char* name, double toAlpha, double seconds = 0.5) {
        return Tween::fade(child(name), seconds, toAlpha);
    }
    /// Each of these makes the incoming child visible at alpha 0 at once, and answers the motion to play.
    Tween fadeIn(const char* name, double seconds = 0.5);
    Tween crossFade(const char* from, const char* to, double seconds = 0.5) {
        return Tween::parallel({fade(from, 0, seconds), fadeIn(to, seconds)});
    }
    Tween fadeOutThenIn(const char* from, const char* to) { return Tween::serial({fade(from, 0), fadeIn(to)}); }
    Tween slideIn(const char* name, double fromX, double toX);
    Tween setVisible(const char* name, bool shown);
    /// Shows a child and plays it from its second frame.
    void animate(const char* name);

    MyBlink& blink;
    /// The key of the last tap or the number of the chosen phrase; -1 before either.
    int touchedItemNo = -1;

private:
    void takeTapsOn(Clip& target, int key);
    bool objectTapCheck();
    void judge();
    void startSelectWindow(const SentenceStream& phrases);

    const ChapterPlan& plan_;
    const ChapterData& data_;
    Fader& fader_;
    StoryReader reader_;
    std::shared_ptr<SelectPhrase> phraseSelectPop_;
    const Sentence* selectSentence_ = nullptr;
    std::optional<PhaseEvent> touchEvent_;
    std::string phase_, jumpLabel_ = "Answer";
    bool isSkippable_, introEnded_ = false, skipFlag_ = false, decided_ = false;
};

}  // namespace kuorimo

/*
 * Runs one chapter's picture from its opening text to the judgement of the answer. `loadLabel`
 * hands a label's rows to the reader, whose commands come back through `doCommand`, and
 * `play_loop` advances the reading frame by frame. Taps are only recorded when they arrive;
 * `my_loop` gets to judging them once fades, eyelids, phrase popup and text are out of the way. A
 * tap and a chosen phrase both end in `judge`, which fixes the label that `getAfterStoryLabel`
 * answers.
 */
#include "chapters/StageObj.h"

#include "core/Str.h"
#include "widgets/DummySprite.h"

namespace kuorimo {

StageObj::StageObj(const Context& game, const ChapterPlan& plan)
    : View(game, plan.symbol()),
      textObj(addChild(runtime().make<TextWindow>(game))),
      blink(addChild(runtime().make<MyBlink>(runtime()))),
      plan_(plan),
      data_(game.pro.story(plan.story).getChapterData(plan.chapter)),
      fader_(addChild(runtime().make<Fader>(runtime()))),
      reader_(textObj, game.sound,
              [this](const std::string& action, const std::string& target) { doCommand(action, target); }),
      isSkippable_(game.savedata.getChapterPlayCount(plan.story, plan.chapter) > 0) {
    // The eyelids and the fader were added after the window and would otherwise cover the text.
    bringToFront(textObj);
    // Figures and shading let taps through, so that every tap is either an answer or a miss.
    mouseEnabled = false;
    for (const auto& part : children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(part.get()); sprite != nullptr && sprite != &textObj)
            sprite->ignorePointer();
        part->mouseEnabled = part.get() == &textObj;
    }
    setDummySprite(child("touchAreaC"));
}

void StageObj::_start() {
    textObj.addEvent();
    takeTapsOn(child("touchAreaC"), 0);
    int key = 0;
    // Answer objects get keys from 1 in plan order; key 0 is the touch area behind them and counts
    // as a miss.
    for (const auto& name : plan_.answerObjects) takeTapsOn(child(name), ++key);
    loadLabel("Story");
}

void StageObj::takeTapsOn(Clip& target, int key) {
    target.mouseEnabled = true;
    game.clicks.addEventListener(target, [this, key](const PointerEvent& event) {
        touchEvent_ = {key, event.stage.x, event.stage.y};
        // The number changes at the tap itself, while `touchEvent_` waits for `objectTapCheck` and
        // is dropped by `frameEnd` if the picture was busy.
        setItemNo(key);
    });
    game.clicks.setDownMeido(target, 0);
}

bool StageObj::play_loop() {
    const bool busy = my_loop();
    // The banner would cover the text, so it keeps to the times when the window is away.
    if (textObj.visible && game.ads.isShownFooter()) game.ads.closeFooter();
    if (!textObj.visible && !game.ads.isShownFooter() && introEnded_) game.ads.showFooter();
    return busy;
}

void StageObj::frameEnd() {
    touchEvent_.reset();
    textObj.forgetTap();
}

// The order sets the priority. `objectTapCheck` is reached only when the steps before it have
// nothing to do, so a tap made during a fade or while text is being read is not judged.
bool StageObj::my_loop() {
    if (textObj.isFading() || blink.isTweening()) return true;
    if (drive(phraseSelectPop_)) return false;
    return textObj.isDispFading() || writing_loop() || objectTapCheck();
}

bool StageObj::writing_loop() {
    const auto pace = reader_.step();
    if (pace == StoryReader::Pace::Ended) streamWriteEnd();
    // `Ended` still counts as busy, so the tap that closed the text is not also judged as an
    // answer in the same frame.
    return pace != StoryReader::Pace::Free;
}

void StageObj::loadLabel(const std::string& label) {
    phase_ = label;
    reader_.close();
    const auto* rows = data_.getLabelData(label);
    // A label the chapter does not have ends at once: `writeEnd` is emitted before this call
    // returns.
    if (rows == nullptr) return streamWriteEnd();
    if (label == "SelectWindow") return startSelectWindow(*rows);

    const bool isQuestion = label == "Question";
    if (isQuestion) playTween(Tween::serial({Tween::wait(1), Tween::call([this] { game.sound.playSE(SE_QUESTION); })}));
    if (Str::contains(label, "Answer")) {
        selectSentence_ != nullptr ? textObj.showChoiceCard(selectSentence_->sentence)
                                   : textObj.showItemCard(data_.answerItem);
    }
    textObj.viewTextObj();
    reader_.open(*rows, isQuestion);
    // After a skip, the question too is written out in full instead of at reading pace.
    if (isQuestion && skipFlag_) {
        reader_.readRest();
        textObj.textWriter.textAllSkip();
    }
}

void StageObj::onSkip() {
    skipFlag_ = true;
    // The remaining rows still run their commands, so a later "Jump" or colour change takes
    // effect. The eyelids are skipped afterwards because those commands may have set them moving.
    reader_.readRest();
    textObj.textWriter.textAllWrite();
    blink.skip();
    streamWriteEnd();
}

void StageObj::streamWriteEnd() {
    if (phase_ == "Story") {
        countReading();
        introEnded_ = true;
    }
    reader_.close();
    writeEnd.emit({.message = reader_.lastSentence()});
}

// `isSkippable_` was settled in the constructor, so this count first matters at the next play.
void StageObj::countReading() {
    game.savedata.addChapterPlayCount(plan_.story, plan_.chapter);
    game.savedata._save();
}

// Receives the reader's pace commands as well; an action that matches nothing here has no effect.
// "SP3" calls `storyAction(3)`, and a target other than "Red" or "White" gives black.
void StageObj::doCommand(const std::string& action, const std::string& target) {
    constexpr double kVeil = 0.75;
    const uint32_t color = target == "Red" ? 0xFF0000 : target == "White" ? 0xFFFFFF : 0;
    if (action == "FadeIn") fader_.fadeIn(color, 1, kVeil);
    if (action == "FadeInSkip") fader_.fadeIn(color, 0, kVeil);
    if (action == "BlackOutStart") fader_.fadeIn(0, 0, 1);
    if (action == "FadeOut") fader_.fadeOut(1, 0);
    if (action == "CloseEyes") blink.playTween(1, 1);
    if (action == "OpenEyes") blink.playTween(1, 0);
    if (action == "OpenEyesType2") blink.playBlinkOpenTweenType2();
    if (action == "RedBg" || action == "DefBg") textObj.setRed(action == "RedBg", 0.5);
    if (action == "DispText" || action == "NoDispText") textObj.setDispText(action == "DispText");
    if (action == "Jump") jumpLabel_ = target;
    if (action.starts_with("SP")) storyAction(SaveValue(action.substr(2)).toInt());
}

bool StageObj::objectTapCheck() {
    if (decided_ || !touchEvent_) return false;
    PhaseEvent touch = *touchEvent_;
    if (touch.id > 0) {
        // A child named "offset" moves the touch marker of the first answer.
        const auto* offset = touch.id == 1 ? findChild("offset") : nullptr;
        // The marker goes to the origin of the answer object, not to the point tapped. Keys start
        // at 1, so key 2 looks up `answerObjects[1]`.
        const Point mark = (offset != nullptr ? *offset : child(plan_.answerObjects[touch.id - 1])).localToGlobal({});
        touch = {touch.id, mark.x, mark.y};
    } else {
        // A miss clears the label, so no answer text follows it.
        jumpLabel_ = "";
    }
    touchStageItem.emit(touch);
    judge();
    return true;
}

void StageObj::startSelectWindow(const SentenceStream& phrases) {
    textObj.stopTextObj();
    raise(phraseSelectPop_, *this).setup(phrases);
    phraseSelectPop_->_start();
    phraseSelectPop_->selectWord.connect(*this, [this](int number) {
        if (!decided_) onSelectWord(number);
    });
}

void StageObj::onSelectWord(int number) {
    setItemNo(number);
    selectSentence_ = &data_.getLabelData("SelectWindow")->at(number - 1);
    // The row's commands run before `judge`, so a "Jump" on the chosen phrase picks the text that
    // follows, unless the plan has routes.
    reader_.runCommands(*selectSentence_);
    game.sound.playSE(selectSentence_->sound);
    selectSentence_->stopSound == "bgm" ? game.sound.stopBGM() : game.sound.stopSE(selectSentence_->stopSound);
    judge();
}

void StageObj::judge() {
    decided_ = true;
    // Settled now: a stray tap before the answer text begins changes `touchedItemNo`.
    if (!plan_.routes.empty()) {
        // Routes override any "Jump". With three routes, number 2 takes `routes[1]`, while 0 or 4
        // gives an empty label.
        jumpLabel_ =
            touchedItemNo >= 1 && touchedItemNo <= std::ssize(plan_.routes) ? plan_.routes[touchedItemNo - 1] : "";
    }
    (checkClear(touchedItemNo) ? stageClear : stageFailed).emit();
}

std::string StageObj::getAfterStoryLabel() const {
    return decided_ ? jumpLabel_ : "";
}

void StageObj::hide(std::initializer_list<const char*> names) {
    for (const char* name : names) child(name).visible = false;
}

Tween StageObj::fadeIn(const char* name, double seconds) {
    child(name).visible = true;
    child(name).alpha = 0;
    return fade(name, 1, seconds);
}

Tween StageObj::slideIn(const char* name, double fromX, double toX) {
    child(name).x = fromX;
    return Tween::parallel({fadeIn(name), Tween::to(child(name), 0.5, {.x = toX}, ease::quadOut)});
}

Tween StageObj::setVisible(const char* name, bool shown) {
    // The child is looked up now, but its visibility changes only when the motion reaches this
    // step.
    return Tween::call([&part = child(name), shown] { part.visible = shown; });
}

void StageObj::animate(const char* name) {
    child(name).visible = true;
    child(name).gotoAndPlay(2);
}

}  // namespace kuorimo

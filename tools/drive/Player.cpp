/*
 * Drives the game by looking at its current state, tapping what it finds and letting frames pass.
 * The larger steps are built on `until`, which repeats an action while a condition fails, and on
 * `wait`, which runs `onFrame` after each frame. No game state is kept here, so each condition
 * asks the driver afresh.
 */
#include "drive/Player.h"

#include <fmt/format.h>

#include "chapters/ChapterTable.h"
#include "core/Str.h"
#include "drive/Inspect.h"

namespace kuorimo {
namespace {

constexpr int kPatienceFrames = 24 * 180, kFramesBetweenTaps = 4;
/// The question banner slides in for a second, during which taps are lost.
constexpr int kBannerFrames = 30;

}  // namespace

bool Player::sees(const std::string& popup) const {
    return std::ranges::count(driver_.state().popups, popup) > 0;
}

bool Player::reads(const std::string& text) const {
    return std::ranges::any_of(visibleTexts(driver_.runtime()),
                               [&](const auto& shown) { return Str::contains(shown, text); });
}

void Player::wait(int frames) {
    for (; frames > 0; --frames) {
        driver_.frames(1);
        onFrame();
    }
}

// `done` is tested before the time limit and before `meanwhile`, so a condition that already holds
// costs no tap and no frame, and one met at the last moment still counts. At 4 frames a round, the
// limit of 4320 is first exceeded at 4324, after 1081 rounds.
void Player::until(const std::string& what, const std::function<bool()>& done, const std::function<void()>& meanwhile) {
    for (int waited = 0; !done(); waited += kFramesBetweenTaps) {
        if (waited > kPatienceFrames) {
            const auto state = driver_.state();
            throw std::runtime_error(fmt::format("waited in vain for {} in {} {}-{} {} [{}]", what,
                                                 state.scene.value_or("a change"), state.story, state.chapter,
                                                 state.phase.value_or(""), fmt::join(state.popups, " ")));
        }
        meanwhile();
        wait(kFramesBetweenTaps);
    }
}

void Player::awaitScene(const std::string& scene) {
    constexpr int kCurtainFrames = 8;
    until(scene, [&] { return isIn(scene); });
    wait(kCurtainFrames);
}

void Player::tap(const std::string& name) {
    until(name, [&] { return driver_.find(name).has_value(); });
    tapIfThere(name);
    wait(2);
}

void Player::tapUntil(const std::string& name, const std::function<bool()>& done) {
    until("the effect of " + name, done, [&] { tapIfThere(name); });
}

void Player::open(const std::string& button, const std::string& popup) {
    tapUntil(button, [&] { return sees(popup); });
}

void Player::close(const std::string& button, const std::string& popup) {
    tapUntil(button, [&] { return !sees(popup); });
}

// Waits until no scene is current before waiting for the new one. Otherwise, going to a scene of
// the same name would succeed at once on the old one.
void Player::goTo(const std::string& button, const std::string& scene) {
    tapUntil(button, [&] { return !driver_.state().scene; });
    awaitScene(scene);
}

void Player::readToQuestion() {
    until(
        "the question", [&] { return driver_.find("refrainButton") || sees("SelectPhrase") || sees("ResultPop"); },
        [&] { readOn(); });
    wait(kBannerFrames);
}

void Player::answer(int number) {
    if (sees("SelectPhrase")) return close("phrase" + std::to_string(number), "SelectPhrase");
    const auto state = driver_.state();
    // Answers count from 1 and the table from 0, so answer 2 is entry 1.
    tap(number == 0 ? "touchAreaC" : findChapter(state.story, state.chapter).answerObjects.at(number - 1));
}

void Player::readToVerdict() {
    until(
        "the verdict", [&] { return sees("ResultPop") || sees("FailedPop"); },
        [&] { sees("ItemFindPop") ? tapIfThere("nextButton") : readOn(); });
}

void Player::clearChapter() {
    readToQuestion();
    if (sees("ResultPop")) return;
    const auto state = driver_.state();
    // An `onlyRight` of 3 answers 3, while 0 falls back to answer 1.
    answer(std::max(1, findChapter(state.story, state.chapter).onlyRight));
    readToVerdict();
}

void Player::tapIfThere(const std::string& name) {
    if (const auto point = driver_.find(name)) driver_.tap(*point);
}

}  // namespace kuorimo

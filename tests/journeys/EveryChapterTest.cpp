/*
 * Each chapter in the table is started directly and played through twice over, once per test. The
 * first gives the wrong answers, retries after each, then gives a right one. The second restarts
 * the chapter to skip through a repeated reading. The plan says which answers are right, while the
 * chapter's own data says how many phrases there are. The verdict is taken from the game's
 * progress, not from the screen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "chapters/ChapterTable.h"
#include "support/Game.h"

namespace kuorimo::test {
namespace {

/// Plays each chapter by itself through the pointer, with every answer that it has.
struct EveryChapterTest : testing::TestWithParam<ChapterPlan> {
    const ChapterData& data() { return game.context().pro.story(plan.story).getChapterData(plan.chapter); }
    bool isCleared() { return game.context().pro.selected().isCleared(); }

    // Rows without a sentence are not choices, and a chapter with no such label has 0 phrases.
    int phraseCount() {
        const auto* rows = data().getLabelData("SelectWindow");
        return rows == nullptr
                   ? 0
                   : static_cast<int>(std::ranges::count_if(*rows, [](auto& row) { return !row.sentence.empty(); }));
    }

    /// A finger must have room on it, clear of the banner and the buttons.
    void checkTapArea(const std::string& name) {
        game->until(name, [&] { return game.driver().find(name).has_value(); });
        const auto area = game.art(name).hitArea.lock();
        ASSERT_TRUE(area) << name;
        // The free band runs from y 210 to 920. A large area that lies mostly outside it still
        // fails, since only the overlap is measured.
        const Rect free = area->stageBounds().intersected({0, 210, 640, 710});
        EXPECT_GE(std::min(free.width, free.height), 80) << name;
        EXPECT_TRUE(game.art(name).hitArea.lock()->stageBounds().contains(game.art(name).localToGlobal({})))
            << name << ": the marker misses it";
    }

    // This comes before the game because the game's start is built from it.
    const ChapterPlan& plan = GetParam();
    Game game{Main::Chapter{plan.story, plan.chapter}};
};

TEST_P(EveryChapterTest, AWrongAnswerFailsAndTheRetryClears) {
    // With no phrases to choose from, the answer is given by tapping objects in the picture.
    const bool isTap = phraseCount() == 0 && !plan.answerObjects.empty();
    game->readToQuestion();
    // A chapter without a question runs straight to its result and must already count as cleared.
    if (game->sees("ResultPop")) {
        EXPECT_TRUE(isCleared() && !isTap);
        return;
    }
    // A tap chapter has 0 phrases, so it goes round once with answer 0. Phrases count from 1: with
    // three of them and only the second right, 1 and 3 are tried.
    for (int wrong = isTap ? 0 : 1; wrong <= phraseCount(); ++wrong) {
        // An `onlyRight` of 0 means that every phrase clears, so there is no wrong one to try.
        if (!isTap && (plan.onlyRight == 0 || wrong == plan.onlyRight)) continue;
        game->answer(wrong);
        game->readToVerdict();
        // A failed tap chapter puts a dialog before the result, and it has to be declined first.
        if (isTap) game->open("cmDialog.cancelButton", "ResultPop");
        EXPECT_FALSE(isCleared());
        game->goTo("retryButton", "PlayScene");
        game->wait(30);
    }
    for (const auto& name : isTap ? plan.answerObjects : std::vector<std::string>()) checkTapArea(name);

    std::set<std::string> phases;
    // Phases are gathered on each frame, since a short one could pass between two steps of the
    // test.
    game->onFrame = [&] { phases.insert(game.driver().state().phase.value_or("")); };
    game->answer(std::max(1, plan.onlyRight));
    game->readToVerdict();
    EXPECT_TRUE(isCleared());
    // The question is a phase of its own and need not have a label in the data.
    phases.erase("Question");
    for (const auto& phase : phases) EXPECT_TRUE(data().getLabelData(phase)) << "no label " << phase;
}

TEST_P(EveryChapterTest, ASecondReadingCanBeSkippedAndTheLastRightAnswerClearsToo) {
    // Reading as far as the question is enough to offer skipping after the restart, with no answer
    // given.
    game->readToQuestion();
    game.restart({{plan.story, plan.chapter}});
    game->tap("skipButton");
    game->readToQuestion();
    const int last = phraseCount() > 0 ? phraseCount() : static_cast<int>(plan.answerObjects.size());
    // With no single right answer, the last phrase or object is used, where the first test took
    // the first. A chapter without a question leaves `last` at 0 and gets no answer.
    if (last > 0) game->answer(plan.onlyRight > 0 ? plan.onlyRight : last);
    game->readToVerdict();
    EXPECT_TRUE(isCleared());
}

INSTANTIATE_TEST_SUITE_P(Chapter, EveryChapterTest, testing::ValuesIn(chapterTable()),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.story, info.param.chapter); });

}  // namespace

}  // namespace kuorimo::test

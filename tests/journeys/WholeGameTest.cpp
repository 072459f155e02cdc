/*
 * One long run plays the game from an empty save: each story is unlocked, started, played through
 * its chapters and left for the list again. Now and then the game is restarted, so later stories
 * depend on what was saved. Prompts on the list are answered before the next story, because they
 * would cover its rows. At the end the explanations are read and, after one more restart, the
 * totals are checked.
 */
#include <gmock/gmock.h>

#include "drive/Inspect.h"
#include "support/Game.h"

namespace kuorimo::test {
namespace {

/// From an empty save to the last chapter, through the pointer only.
struct WholeGameTest : testing::Test {
    /// The row that shows a place in the list.
    static std::string rowOf(size_t position) { return "stage" + std::to_string(position % 6 + 1) + "Button"; }

    // The row's place is worked out from the first row and the pitch, as six row objects serve the
    // whole list. If the first row were at 300 with a pitch of 150, position 10 would lie at 1800
    // and need three drags of 300 to reach 900.
    void scrollTo(size_t position) {
        auto& root = game.context().root;
        const auto* list = dynamic_cast<const Sprite*>(root.findChild("list.stagesObj"));
        const double pitch = std::abs(list->findChild("stage2Button")->y - list->findChild("stage1Button")->y);
        const double firstY = list->findChild("stage1Button")->y;
        for (int drag = 0; drag < 30 && list->y + firstY + pitch * static_cast<double>(position) > 900; ++drag) {
            game.driver().press({320, 800});
            // The last move is a single unit, so the finger is almost still when it lifts.
            game.driver().move({320, 501});
            game.driver().move({320, 500});
            game.driver().release({320, 500});
            game->wait(48);
        }
    }

    void answerWhatTheListAsks() {
        if (game->sees("Unlock")) game->close("getDialog.btn", "Unlock");
        // The review prompt may follow the unlock dialog, so it is looked for only after a short
        // wait.
        game->wait(2);
        if (!game->sees("ReviewYudo")) return;
        ++reviewPrompts;
        for (const char* button : {"hyouka_btn1", "dialog2.ignore_btn", "dialog3.ignore_btn"}) game->tap(button);
    }

    // The list must already be showing. Past the stories open from the start, the first tap on a
    // row offers to unlock it and a second one selects it.
    void startStory(size_t position) {
        scrollTo(position);
        if (position >= Catalogue::kOpenFromStart) {
            game->open(rowOf(position), "Unlock");
            game->close("unlockDialog.yes_btn", "Unlock");
            game->wait(30);
        }
        game->tap(rowOf(position));
        game->goTo("playButton", "PlayScene");
    }

    void finishStory(int story) {
        const int chapters = game.context().pro.stageState(story).VIEW_CHAPTER_NUM();
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            // Checked before each chapter, so that a wrong turn is reported where it happens. A
            // failure leaves only this helper, which is why the caller wraps it.
            ASSERT_EQ(std::pair(game.driver().state().story, game.driver().state().chapter), std::pair(story, chapter));
            game->clearChapter();
            ++played;
            // The last chapter has no next one, so its result leads back to the list.
            chapter < chapters ? game->goTo("toNextButton", "PlayScene")
                               : game->goTo("toSelectButton", "StageSelectScene");
        }
    }

    void restartToList() {
        game.restart();
        game->goTo("touchArea", "StageSelectScene");
    }

    void readEveryExplanation() {
        game->goTo("detailButton", "DescriptListScene");
        for (size_t position = 0; position < Catalogue::stageList.size(); ++position) {
            // A page holds five entries, so it is turned at positions 5, 10 and so on, and the row
            // names start again from 1.
            if (position > 0 && position % 5 == 0) game->tap("nextPageButton");
            game->open("list" + std::to_string(position % 5 + 1), "DescriptionPop");
            game->wait(12);
            for (const auto& [label, rows] :
                 game.context().pro.story(Catalogue::stageList[position]).getDescription().labels) {
                // The pop-up opens on its first page, and each further label needs one turn. The
                // last sentence shows that the page is there in full.
                if (label != "Page1") game->tap("animeObj.pageChanger.nextPageButton");
                EXPECT_TRUE(game->reads(rows.back().sentence)) << rows.back().sentence;
            }
            game->close("animeObj.closeButton", "DescriptionPop");
        }
        game->goTo("closeButton", "StageSelectScene");
    }

    Game game;
    int played = 0, reviewPrompts = 0;
};

TEST_F(WholeGameTest, EveryStoryIsOpenedByAnEarnedKeyAndCleared) {
    game->goTo("taiken.btn", "PlayScene");
    for (size_t position = 0; position < Catalogue::stageList.size(); ++position) {
        // The first story was already started from the title, so it skips the list.
        if (position > 0) startStory(position);
        ASSERT_NO_FATAL_FAILURE(finishStory(Catalogue::stageList[position]));
        answerWhatTheListAsks();
        // Restarting after positions 0, 5, 10 and so on mixes fresh loads with long unbroken play.
        if (position % 5 == 0) restartToList();
    }
    readEveryExplanation();
    // The checks below then read what was saved rather than what was still in memory.
    restartToList();
    EXPECT_EQ(played, 102);
    EXPECT_EQ(reviewPrompts, 1);
    EXPECT_EQ(std::ranges::count(visibleTexts(game.driver().runtime()), "101"), 2);
    for (const int story : Catalogue::stageList)
        EXPECT_FALSE(game.context().pro.stageState(story).isNotYetViewDescript());
}

}  // namespace

}  // namespace kuorimo::test

/*
 * Covers the way from the story's text tables to the player's saved progress. The first tests
 * parse small tab-separated tables and check carried cells, error messages and the lifetime of
 * loaded texts. ProgressTest then works on a StatusManager over a real store, clearing stories and
 * starting again on the same save to see what was kept. The object from before a start() is gone
 * afterwards, so references to it must not be used any more.
 */
#include <gmock/gmock.h>

#include "story/StageState.h"
#include "story/StoryTables.h"
#include "story/TextManager.h"
#include "support/Game.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StoryTables, BlankCellsCarryTheChapterAndLabelFromAbove) {
    Stories stories;
    // The first row has no chapter above it and is dropped, yet its label "Story" carries on to
    // the rows below. The empty line counts as a row of chapter 1, which is why that chapter has
    // two.
    StoryTables::parseStory("\tStory\tdropped\t\t\t\t\t\n1\t\ta\t\tring\tbgm\t\tWait@5/SP1\n\n2\t\tb\t\t\t\t\t", 3,
                            stories);
    // The second row takes story 3 from above, and the "/" in a description becomes a line break.
    StoryTables::parseItems("3\t1\tn\tx/y\timg\n\t2\tm\t\t", stories);
    const auto& rows = *stories[3].getChapterData(1).getLabelData("Story");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].sentence + rows[0].sound + rows[0].stopSound, "aringbgm");
    EXPECT_THAT(rows[0].commands, ElementsAre("Wait@5", "SP1"));
    EXPECT_EQ(stories[3].getChapterData(2).getLabelData("Story")->at(0).sentence, "b");
    EXPECT_EQ(stories[3].getChapterData(1).answerItem.descript, "x\ny");
    EXPECT_EQ(stories[3].getChapterData(2).answerItem.name, "m");
}

TEST(StoryTables, AMalformedRowIsNamed) {
    Stories stories;
    const auto says = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    // Rows are counted from 1, and the second one has too few cells.
    EXPECT_THAT([&] { StoryTables::parseStory("1\tStory\ta\t\t\t\t\t\n\t\tshort", 4, stories); },
                says("Story4.txt, row 2"));
    EXPECT_THAT([&] { StoryTables::parseStory("10\tStory\ta\t\t\t\t\t", 4, stories); }, says("no chapter 10"));
    EXPECT_THAT([&] { StoryTables::parseHints("28\t1\th\tq", stories); },
                says("HintText.txt, row 1: there is no story 28"));
}

TEST(StoryTables, ATableIsReadUntilTheTablesAreClearedAndEmptyAfter) {
    Rig rig;
    TextManager texts(rig.runtime.package);
    texts.addFile("HintText.txt");
    EXPECT_THAT(texts.getLoadText("HintText.txt"), HasSubstr("\t"));
    texts.clearAllText();
    // A cleared table and one that was never added both read as empty text, not as an error.
    EXPECT_EQ(texts.getLoadText("HintText.txt"), "");
    EXPECT_EQ(texts.getLoadText("Story99.txt"), "");
}

struct ProgressTest : testing::Test, Rig {
    StatusManager& start() {
        // The manager has to go before the store it uses. Without this, store.emplace() would
        // replace the store while the old manager still existed, because arguments are evaluated
        // before progress.emplace() runs.
        progress.reset();
        return progress.emplace(core, store.emplace(core));
    }
    void clear(int story) {
        for (int chapter = 1; chapter <= Catalogue::getChapterNum(story); ++chapter)
            progress->setChapterState(story, chapter, CHAPTER_STAT_CLEARED);
        progress->refresh();
    }

    // Declared before progress, so it is destroyed after it.
    std::optional<OneSQL> store;
    std::optional<StatusManager> progress;
};

TEST_F(ProgressTest, EachFirstClearGivesOneKeyUpToThree) {
    start();
    clear(5);
    // Clearing story 5 again gives nothing, so stories 5 and 6 make two keys. Story 7 brings the
    // third, and story 3 then neither adds one nor raises the notice.
    clear(5);
    clear(6);
    EXPECT_EQ(progress->unlockKeys(), 2);
    EXPECT_FALSE(progress->willReviewYudo());
    clear(7);
    EXPECT_TRUE(progress->willReviewYudo());
    state.flags.NOTIFY_GET_KEY = false;
    clear(3);
    EXPECT_FALSE(state.flags.NOTIFY_GET_KEY);
    EXPECT_EQ(start().unlockKeys(), 3);
    // Spent keys do not come back: refresh() finds no newly cleared story. The 17 chapters are
    // those of stories 5, 6, 7 and 3, each counted once.
    progress->setUnlockKeys(0);
    progress->refresh();
    EXPECT_EQ(progress->unlockKeys(), 0);
    EXPECT_EQ(progress->chapterClearCount(), 17);
    EXPECT_EQ(progress->CHAPTER_NUM(), 101);
}

TEST_F(ProgressTest, TheExtraChapterNeedsItsOwnBitAndNeverCounts) {
    // The stage reads the manager live, so later changes show through it; start() must not be
    // called again while it is in use.
    const StageState story(start(), 12);
    EXPECT_FALSE(story.getChapterState(1).isPlayable());
    clear(12);
    EXPECT_TRUE(story.isCleared());
    EXPECT_FALSE(story.getChapterState(5).isPlayable() || story.getChapterState(5).isListView());
    // The view bit opens chapter 5, and although it is also marked as cleared, the count stays at
    // the 4 regular chapters.
    progress->setChapterState(12, 5, CHAPTER_STAT_VIEW_EXTRA1 | CHAPTER_STAT_CLEARED);
    EXPECT_TRUE(story.getChapterState(5).isPlayable());
    EXPECT_EQ(story.CLEAR_COUNT(), 4);
}

TEST_F(ProgressTest, ASuspensionWritesWhatWasNotYetSavedAndTheSavesWhileAwayWaitForTheReturn) {
    start().setChapterState(5, 1, CHAPTER_STAT_CLEARED);
    // _chudan() writes the first change by itself. The _save() made while suspended writes
    // nothing, so the next start finds chapter 2 still at 0.
    progress->_chudan();
    progress->setChapterState(5, 2, CHAPTER_STAT_CLEARED);
    progress->_save();
    EXPECT_EQ(start().getChapterState(5, 1), CHAPTER_STAT_CLEARED);
    EXPECT_EQ(progress->getChapterState(5, 2), 0);
    progress->_chudan();
    progress->setChapterState(5, 2, CHAPTER_STAT_CLEARED);
    // The same steps with _active() before the save, and now the change is written.
    progress->_active();
    progress->_save();
    EXPECT_EQ(start().getChapterState(5, 2), CHAPTER_STAT_CLEARED);
}

TEST_F(ProgressTest, AHandWrittenSaveWithShortRowsAndRubbishLoads) {
    const auto [code, output] = runCommand(
        "sqlite3 " + (folder.path() / "kuoDB.db").string() +
        " \"CREATE TABLE etc_data_ticker_kuo (key TEXT NOT NULL, value TEXT, type TEXT, PRIMARY KEY (key ASC));"
        " INSERT INTO etc_data_ticker_kuo VALUES ('clearState', '\n0\t5\tx\t\n', 'AA'), ('unlockKeys', '2', 'P'),"
        " ('unlockStage', 'no array', 'P'), ('playCount', NULL, 'AA')\"");
    ASSERT_EQ(code, 0) << output;
    // Elements in braces are evaluated from left to right, so start() has created the manager
    // before progress is used.
    EXPECT_THAT((std::array{start().getChapterState(1, 1), progress->getChapterState(1, 2),
                            progress->getChapterState(1, 4), progress->unlockKeys()}),
                ElementsAre(5, 0, 0, 2));
    // Chapter 4 lies past the end of the loaded row, so setting it has to lengthen the row.
    progress->setChapterState(1, 4, CHAPTER_STAT_CLEARED);
    progress->setStagePlayable(23);
    progress->_save();
    EXPECT_EQ(start().getChapterState(1, 4), 1);
    EXPECT_TRUE(progress->getStagePlayable(23));
}

}  // namespace

}  // namespace kuorimo::test

/*
 * Plays single chapters in a simulated game and checks moments that a plain run to the end would
 * pass over. A test starts a chapter by its story and chapter numbers, moves it on by waiting,
 * reading or answering, and then looks at the artwork's parts, the text on screen, the sounding
 * effects or the phase. The steps have an order: read to the question, answer, read to the
 * verdict. A restart stays within the same game, so progress made earlier in a test is still there
 * afterwards.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace kuorimo::test {
namespace {

using testing::Contains;
using testing::Not;

// Asks for more than `visible`, as a part can be switched on and still be fading in. The reverse
// asks for less: !isSeen also holds for a part that is merely transparent, so tests that need it
// switched off check `visible` itself.
bool isSeen(const Clip& part) {
    return part.visible && part.alpha > 0.99;
}

TEST(Reading, HoldingHurriesTheTextButOnlyATapTurnsThePage) {
    Game game(Main::Chapter{5, 2});
    const auto& rows = *game.context().pro.story(5).getChapterData(2).getLabelData("Story");
    game->wait(24);
    game.driver().press({320, 500});
    // Far longer than the page needs, so a hold that could turn pages would have done so by now.
    game->wait(600);
    EXPECT_TRUE(game->reads(rows[0].sentence));
    game.driver().release({320, 500});
    // Letting go of a long hold must not count as a tap either.
    game->wait(48);
    EXPECT_TRUE(game->reads(rows[0].sentence));
    game.driver().tap({320, 500});
    game->wait(48);
    EXPECT_FALSE(game->reads(rows[0].sentence));
    // The tap turned a page of the story and did not jump ahead to the question.
    EXPECT_EQ(game.driver().state().phase, "Story");
}

TEST(Reading, AHoldBegunBetweenRowsOnlyHurriesButAHoldBegunAtThePageEndTurnsIt) {
    Game game(Main::Chapter{5, 2});
    const std::string first = game.context().pro.story(5).getChapterData(2).getLabelData("Story")->at(0).sentence;
    game->until(first, [&] { return game->reads(first); });
    // Once the row's line break is typed, the next row waits some frames: a press now lands where nothing is typed.
    game->wait(10);
    game.driver().press({320, 500});
    game->wait(600);
    game.driver().release({320, 500});
    game->wait(48);
    EXPECT_TRUE(game->reads(first));
    // The page is typed to its end by now, so this press begins there, and holding it for 48 is
    // enough to turn. The first press lasted 600 and turned nothing because of where it began.
    game.driver().press({320, 500});
    game->wait(48);
    game.driver().release({320, 500});
    game->wait(48);
    EXPECT_FALSE(game->reads(first));
}

TEST(Reading, ASkippedStoryLaysOutTheQuestionAsReadingDoes) {
    constexpr const char* kLastLine = "動かなかったか。";
    Game game(Main::Chapter{5, 2});
    // The same game is read first and skipped second, and both must show the very same string,
    // line breaks and blank line included. A skip that joined the rows differently would fail in
    // the second round alone.
    for (const bool skipped : {false, true}) {
        if (skipped) {
            game.restart({{5, 2}});
            game->tap("skipButton");
        }
        game->until(
            kLastLine, [&] { return game->reads(kLastLine); },
            [&] {
                // Done again and again while waiting for the last line: taps the text whenever it
                // is there to be tapped.
                if (const auto text = game.driver().find("textObjC")) game.driver().tap(*text);
            });
        EXPECT_TRUE(game->reads("供え物で\nにぎやかだ。\nあの人は、どこへ帰ったのだろう。\n\n……いま")) << skipped;
    }
}

TEST(Chapter3_1, TheDollsEyesAreShutWhileTheStoryIsReadAndOpenAtTheQuestionSkippedOrNot) {
    Game game(Main::Chapter{3, 1});
    game->wait(48);
    EXPECT_TRUE(game.art("lids").visible);
    game->readToQuestion();
    EXPECT_FALSE(game.art("lids").visible);
    game.restart({{3, 1}});
    // Checked right after the restart, with no wait: the lids must be shut again from the start,
    // not left open from the first reading.
    EXPECT_TRUE(game.art("lids").visible);
    game->tap("skipButton");
    // A skip passes over the reading during which the eyes open, so it has to bring about the same
    // end state itself.
    EXPECT_FALSE(game.art("lids").visible);
}

TEST(RevealedChildren, StayOutOfSightUntilTheStoryBringsThemIn) {
    // Names with a dot lead to a part within a part. Before the story each must be switched off,
    // not just transparent; at the question each must be fully opaque, so a fade still running
    // there fails.
    for (const auto& [story, chapter, revealed] : {std::tuple{1, 3, "item1C"},
                                                   {3, 5, "sen1"},
                                                   {7, 1, "item1C.woman"},
                                                   {7, 2, "item1C"},
                                                   {9, 2, "item1C"},
                                                   {11, 1, "tegata"},
                                                   {13, 2, "hadashi"},
                                                   {16, 5, "item1C"},
                                                   {18, 2, "item1C"},
                                                   {18, 3, "kubi"},
                                                   {23, 4, "husband"}}) {
        Game game(Main::Chapter{story, chapter});
        game->wait(48);
        EXPECT_FALSE(game.art(revealed).visible) << story << "-" << chapter;
        game->readToQuestion();
        EXPECT_TRUE(isSeen(game.art(revealed))) << story << "-" << chapter;
    }
}

TEST(Chapter1_3, TheCordIsTiedUntilItSnaps) {
    Game game(Main::Chapter{1, 3});
    game->wait(48);
    // Frames count from 1: the first shows the cord tied, the second shows it snapped.
    EXPECT_EQ(game.art("himo").currentFrame(), 1);
    game->readToQuestion();
    EXPECT_EQ(game.art("himo").currentFrame(), 2);
}

TEST(Chapter20_2, SheLeavesTheTunnelsMouthWhicheverAnswerBringsHer) {
    // Phrase 2 leads to a label of its own, as RoutedPhrases checks, so her leaving has to be
    // arranged for both ways. Each phrase gets a fresh game.
    for (const int phrase : {1, 2}) {
        Game game(Main::Chapter{20, 2});
        game->readToQuestion();
        EXPECT_TRUE(isSeen(game.art("onna")));
        game->answer(phrase);
        game->readToVerdict();
        EXPECT_FALSE(isSeen(game.art("onna"))) << phrase;
    }
}

TEST(Chapter11_2, TheDoorsShutOnTheRidersAtTheEnd) {
    Game game(Main::Chapter{11, 2});
    game->clearChapter();
    EXPECT_TRUE(isSeen(game.art("door")));
    EXPECT_FALSE(isSeen(game.art("answerImg")));
}

TEST(Chapter18_1, TheSixthDollIsCutLikeTheOthersAndThenGrowsItsHairAgain) {
    Game game(Main::Chapter{18, 1});
    game->wait(48);
    EXPECT_TRUE(isSeen(game.art("item1C")));
    // The part is gone for just a stretch of the story, so reading goes on step by step and stops
    // at the first moment it is hidden. A check at the question alone would find it back and
    // notice nothing.
    game->until(
        "the dolls are cut", [&] { return !game.art("item1C").visible; }, [&] { game->readOn(); });
    // The cut must come before this text. Without the check, a part hidden too late would pass.
    EXPECT_FALSE(game->reads("夜ふけ"));
    game->readToQuestion();
    EXPECT_TRUE(isSeen(game.art("item1C")));
}

TEST(Chapter18_3, TheHeadLeavesTheRackOnceItIsBoxed) {
    Game game(Main::Chapter{18, 3});
    game->clearChapter();
    EXPECT_FALSE(isSeen(game.art("kubi")));
}

TEST(Chapter3_2, ThePhoneStopsAtTheTapAndTheReceiverIsLiftedAfterTheMarker) {
    Game game(Main::Chapter{3, 2});
    game->readToQuestion();
    EXPECT_THAT(game.driver().state().effects, Contains("Stage_3_2_1_SE"));
    game->answer(1);
    // Checked as soon as the answer is given: the ringing ends with the tap, while the lifted
    // receiver appears only in the wait that follows.
    EXPECT_THAT(game.driver().state().effects, Not(Contains("Stage_3_2_1_SE")));
    EXPECT_FALSE(game.art("juwaki2").visible);
    game->wait(48);
    EXPECT_TRUE(isSeen(game.art("juwaki2")) && !isSeen(game.art("juwaki1")));
}

TEST(Chapter3_5, TheResultWaitsForTheFigureToDrop) {
    Game game(Main::Chapter{3, 5});
    game->clearChapter();
    EXPECT_TRUE(isSeen(game.art("merisan")));
    // Exactly at rest. A result that did not wait would find the figure still on its way down.
    EXPECT_EQ(game.art("merisan").y, 0);
    EXPECT_EQ(game.art("sen1").currentFrame(), 2);
}

TEST(Chapter13_3, TheWomanTurnsOnlyWhenTheTorchIsShoneOnHer) {
    // The phrase's number is not its label's: here phrase 2 leads to Answer1 and phrase 1 to
    // Answer3, as RoutedPhrases shows. The turn has to hang on the right one.
    for (const auto& [phrase, turns] : {std::pair{1, false}, {2, true}, {3, false}}) {
        Game game(Main::Chapter{13, 3});
        game->readToQuestion();
        EXPECT_FALSE(game.art("turned").visible);
        game->answer(phrase);
        game->readToVerdict();
        EXPECT_EQ(isSeen(game.art("turned")), turns) << phrase;
    }
}

TEST(Chapter10_5, TheAnswerComesOnlyAfterAWaitThatAPopUpProlongs) {
    Game game(Main::Chapter{10, 5});
    game->readToQuestion();
    game->open("settingButton", "Config");
    // Time under the pop-up must not count. If it did, 200 + 60 would have brought the answer
    // before the first check; as it is, 60 is too short and 60 + 40 is enough.
    game->wait(200);
    game->close("back_btn", "Config");
    game->wait(60);
    EXPECT_FALSE(game.driver().find("item1C"));
    game->wait(40);
    EXPECT_TRUE(game.driver().find("item1C"));
}

TEST(Chapter12_4, OnlyTheFirstPhraseOpensAndOffersTheExtraChapter) {
    Game game(Main::Chapter{12, 4});
    // Returns whether the extra chapter can be played, read after the restart so that it must
    // outlast one.
    const auto chooseAndRestart = [&](int phrase) {
        game->readToQuestion();
        game->answer(phrase);
        game->readToVerdict();
        game->wait(150);
        // The button depends on the phrase just chosen, not on whether the extra chapter is open
        // already.
        EXPECT_EQ(game.driver().find("toNextButton").has_value(), phrase == 1);
        game.restart({{12, 4}});
        return game.context().pro.stageState(12).getChapterState(5).isPlayable();
    };
    // The order matters, since all three rounds share one game: the wrong phrase opens nothing,
    // the first phrase opens the chapter, and the wrong phrase afterwards does not close it again.
    EXPECT_FALSE(chooseAndRestart(2));
    EXPECT_TRUE(chooseAndRestart(1));
    EXPECT_TRUE(chooseAndRestart(2));
}

TEST(RoutedPhrases, EachLeadsToItsOwnLabel) {
    // Story, chapter, phrase, and the label that must be playing when the verdict is reached. No
    // phrase here leads to the label of its own number except in 20-2 and 4-4, so a lost route
    // shows in the others.
    const std::tuple<int, int, int, const char*> routes[] = {
        {13, 3, 1, "Answer3"}, {13, 3, 2, "Answer1"},      {17, 2, 2, "Answer1"}, {17, 3, 3, "Answer2"},
        {20, 2, 2, "Answer2"}, {21, 3, 1, "SelectWindow"}, {21, 3, 2, "Answer1"}, {4, 4, 2, "Answer2"}};
    for (const auto& [story, chapter, phrase, label] : routes) {
        Game game(Main::Chapter{story, chapter});
        game->readToQuestion();
        game->answer(phrase);
        game->readToVerdict();
        EXPECT_EQ(game.driver().state().phase, label) << story << "-" << chapter;
    }
}

TEST(Chapter22_2, ASkipLeavesTheCameraAtRest) {
    Game game(Main::Chapter{22, 2});
    // As in the other tests of a skip, the chapter is read once before it is restarted and
    // skipped.
    game->readToQuestion();
    game.restart({{22, 2}});
    game->tap("skipButton");
    const Clip& camera = game.art("camera");
    EXPECT_TRUE(isSeen(camera) && camera.currentFrame() == 3 && camera.x == 320);
}

TEST(Chapter22_3, ThePhotographITakeReplacesTheOldOne) {
    Game game(Main::Chapter{22, 3});
    game->readToQuestion();
    EXPECT_TRUE(isSeen(game.art("photo")));
    // Switched off, not just faded, so that the old photograph alone is there to be replaced.
    EXPECT_FALSE(game.art("photoNew").visible);
    game->answer(1);
    game->readToVerdict();
    EXPECT_TRUE(isSeen(game.art("photoNew")) && !isSeen(game.art("photo")));
}

TEST(Chapter22_4, TheShutterTakesTheMarkersPlaceAndHoldsTheCard) {
    Game game(Main::Chapter{22, 4});
    game->readToQuestion();
    EXPECT_FALSE(isSeen(game.art("cameraFlash.count")));
    game->answer(1);
    EXPECT_THAT(game.driver().state().effects, Contains("shutter"));
    // The moment of the tap: the shutter sounds and the marker has gone, but the card must hold
    // back until the flash is over.
    EXPECT_FALSE(game.context().root.findChild("touchAnime")->visible || game->sees("ItemFindPop"));
    game->wait(14);
    // The flash is over before the card opens, and the viewfinder counts the shot it took.
    EXPECT_TRUE(game->sees("ItemFindPop") && !game.art("cameraFlash").isPlaying() &&
                !game.art("cameraFlash.white").visible);
    // The viewfinder stays on screen when its flash ends; only the white part within it is hidden.
    EXPECT_TRUE(isSeen(game.art("cameraFlash")) && isSeen(game.art("cameraFlash.count")));
}

TEST(Chapter22_4, TheGirlLeavesTheWaterWhenTheLightFades) {
    Game game(Main::Chapter{22, 4});
    game->readToQuestion();
    // The background's frame tells whether she is in the water: 2 at the question, 3 once the
    // light has faded.
    EXPECT_EQ(game.art("bg").currentFrame(), 2);
    game->answer(1);
    game->readToVerdict();
    EXPECT_EQ(game.art("bg").currentFrame(), 3);
}

}  // namespace

}  // namespace kuorimo::test

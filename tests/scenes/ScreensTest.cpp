#include <gmock/gmock.h>

#include "support/Game.h"

namespace kuorimo::test {
namespace {

using testing::Contains;

/// Gives a save in which the tutorial is done, and goes to the story list.
void goToList(Game& game) {
    // The flag has to be set before the restart, because without it the title comes up with the
    // tutorial card.
    game.context().savedata.setTutorialFlag();
    game.restart();
    game->goTo("touchArea", "StageSelectScene");
}

/// Clears every chapter of the first stories of the list, and goes to it.
void clearStories(Game& game, size_t count) {
    for (size_t position = 0; position < count; ++position) {
        // The position in the list is not the story number, so it is looked up. Chapters count
        // from 1, which is why the inner loop includes the last number.
        const int story = Catalogue::stageList[position];
        for (int chapter = 1; chapter <= Catalogue::getChapterNum(story); ++chapter)
            game.context().savedata.setChapterState(story, chapter, CHAPTER_STAT_CLEARED);
    }
    goToList(game);
}

/// Taps these things one after the other, between two frames.
void tapTogether(Game& game, const std::vector<std::string>& names) {
    // The places are looked up before the first tap, since that tap could already change what can
    // be found. A name that is not on the screen makes value() throw and ends the test.
    std::vector<Point> points;
    for (const auto& name : names) points.push_back(game.driver().find(name).value());
    for (const Point point : points) game.driver().tap(point);
}

/// Answers chapter 5-1 wrongly and waits on its result until the buttons take taps.
void failToResult(Game& game) {
    game->readToQuestion();
    game->answer(0);
    game->readToVerdict();
    game->open("cmDialog.cancelButton", "ResultPop");
    game->wait(120);
}

/// Plays nothing and never ends a sound, but counts the plays of each sound file.
struct CountingAudio : Audio {
    struct Endless : Playback {
        void setGain(double) override {}
        Progress progress() const override { return {}; }
    };

    std::unique_ptr<Playback> play(const PlayRequest& request) override {
        // Plays are counted under the file name without folder and extension, the same form that
        // playsOf looks up.
        ++plays[request.file.stem().string()];
        return std::make_unique<Endless>();
    }
    void update() override {}
    int playsOf(std::string_view effect) const {
        // An effect has a name of its own beside that of its sound file, so the table translates
        // one into the other. The effect must be in the table, because the entry is used at once.
        // A file that was not played yet counts as 0.
        const auto entry = std::ranges::find(effectTable(), effect, &SoundEntry::name);
        const auto found = plays.find(std::string(entry->asset));
        return found == plays.end() ? 0 : found->second;
    }

    std::map<std::string, int> plays;
};

/// Waits out the simulated video's load, asks for it and ends it with one of its buttons.
void watchVideo(Game& game, const std::string& offerButton, const std::string& ending) {
    // The offer can lead to a video only after one has loaded, so that is awaited first. The tap
    // is then repeated until the button that ends the video can be found.
    game->until("a video", [&] { return game.context().ads.isReadyRewardedAd(); });
    game->tapUntil(offerButton, [&] { return game.driver().find(ending).has_value(); });
    game->tap(ending);
    game->wait(30);
}

TEST(Screens, TheTutorialCardTakesItsOwnTapsAndTheTitleTakesTheRest) {
    Game game;
    game->wait(12);
    const Point title = game.driver().find("touchArea").value();
    const Point button = game.driver().find("taiken.btn").value();
    // This point lies 150 above the button, on the card but outside the button, and tells a tap on
    // the card from one on the title.
    const Point card{button.x, button.y - 150};
    game.driver().tap(title);
    game->wait(2);
    EXPECT_TRUE(game->isIn("TitleScene")) << "the card is still coming in";
    game->wait(50);
    game.driver().tap(card);
    game->wait(2);
    EXPECT_TRUE(game->isIn("TitleScene")) << "a tap on the card beside its button";
    // A tap on the title starts the game although the card was not used. The tutorial flag stays
    // false, so the card is back after the restart.
    game->goTo("touchArea", "StageSelectScene");
    EXPECT_FALSE(game.context().savedata.tutorialFlag());
    game.restart();
    game->wait(12);
    EXPECT_TRUE(game.driver().find("taiken.btn"));
}

TEST(Screens, AWrongAnswerOffersAVideoForTheHintAndThenARetry) {
    Game game(Main::Chapter{5, 1});
    const auto hint = game.context().pro.story(5).getChapterData(1).hintText;
    game->readToQuestion();
    game->answer(0);
    game->readToVerdict();
    // The first video is broken off and must not show the hint; the second is watched to the end
    // and must.
    watchVideo(game, "cmDialog.hintButton", "視聴を中断した");
    EXPECT_FALSE(game->reads(hint));
    watchVideo(game, "cmDialog.hintButton", "最後まで視聴した");
    EXPECT_TRUE(game->reads(hint));
    game->goTo("hintDialog.cancelButton", "PlayScene");
    EXPECT_EQ(game.driver().state().phase, "Question");

    game.restart({{5, 1}});
    game->readToQuestion();
    // After the restart the hint opens straight from the question, without a second video, so
    // having earned it was saved.
    game->open("hintButton", "HintPop");
    game->wait(12);
    EXPECT_TRUE(game->reads(hint));
    game->close("hintDialog.cancelButton", "HintPop");
    game->open("refrainButton", "Refrain");
    EXPECT_TRUE(game->reads(game.context().pro.story(5).getChapterData(1).getLabelData("Story")->at(0).sentence));
}

TEST(Screens, OfTwoResultButtonsTappedInOneFrameTheEarlierInItsOrderActs) {
    Game game(Main::Chapter{5, 1});
    failToResult(game);
    tapTogether(game, {"shareButton", "retryButton"});
    game->wait(12);
    // Share opens above the result, and the result is still there, so the retry tapped in the same
    // frame had no effect.
    EXPECT_TRUE(game->sees("Share") && game->sees("ResultPop"));
}

TEST(Screens, AResultButtonThatLeavesTheSceneSoundsTheConfirmOnce) {
    CountingAudio audio;
    Game game(Main::Chapter{5, 1}, "desktop", &audio);
    failToResult(game);
    // The sounds made on the way to the result are dropped, so the count covers the retry alone.
    audio.plays.clear();
    game->tap("retryButton");
    game->wait(2);
    EXPECT_EQ(audio.playsOf(SE_OK), 1);
}

TEST(Screens, KeysGivenAtOnceAreAnnouncedWithoutACountAndThenTheFirstOfTwoRatingsActs) {
    Game game;
    // Three cleared stories give three keys in one go. The announcement must then leave out "ひとつ",
    // which would speak of a single key.
    clearStories(game, 3);
    EXPECT_EQ(game.context().savedata.unlockKeys(), 3);
    EXPECT_TRUE(game->reads("鍵を手に入れた"));
    EXPECT_FALSE(game->reads("ひとつ"));
    game->close("getDialog.btn", "Unlock");
    game->until("the review prompt", [&] { return game->sees("ReviewYudo"); });
    // The third rating is tapped first and its dialog opens; the first rating, tapped after it,
    // must not open its own. Here the order of the taps decides.
    tapTogether(game, {"hyouka_btn3", "hyouka_btn1"});
    game->wait(2);
    EXPECT_TRUE(game.driver().find("dialog3.ignore_btn"));
    EXPECT_FALSE(game.driver().find("review_btn"));
}

TEST(Screens, TheExplanationListServesAnEntryBeforeItsCloseButtonAndOnThePageItWasTappedOn) {
    Game game;
    clearStories(game, 1);
    game->close("getDialog.btn", "Unlock");
    // Both orders are tried, and the entry opens in both, even when the close button was tapped
    // before it. The close is not lost: the game still reaches the story list afterwards.
    const std::vector<std::vector<std::string>> orders{{"list1", "closeButton"}, {"closeButton", "list1"}};
    for (const auto& taps : orders) {
        game->goTo("detailButton", "DescriptListScene");
        tapTogether(game, taps);
        game->wait(1);
        EXPECT_TRUE(game->isIn("DescriptListScene") && game->sees("DescriptionPop")) << taps[0];
        game->awaitScene("StageSelectScene");
    }
    game->goTo("detailButton", "DescriptListScene");
    tapTogether(game, {"list1", "nextPageButton"});
    game->wait(1);
    EXPECT_TRUE(game->sees("DescriptionPop"));  // the first entry of page 2 is not cleared
}

TEST(Screens, AKeyIsSpentOnlyOnTheStoryItOpensAndBothOutliveARestart) {
    Game game;
    clearStories(game, 1);
    game->close("getDialog.btn", "Unlock");
    ASSERT_EQ(game.context().savedata.unlockKeys(), 1);
    // The button names count from 1 and the stage states from 0, so stage4Button belongs to
    // stageState(3). Declining must leave both the lock and the key as they were.
    game->open("stage4Button", "Unlock");
    game->close("unlockDialog.no_btn", "Unlock");
    EXPECT_FALSE(game.context().pro.stageState(3).isPlayable());
    EXPECT_EQ(game.context().savedata.unlockKeys(), 1);
    game->open("stage4Button", "Unlock");
    game->close("unlockDialog.yes_btn", "Unlock");
    game.restart();
    EXPECT_TRUE(game.context().pro.stageState(3).isPlayable());
    // The next story stays locked, which shows that the key opened one story and not whatever
    // follows it.
    EXPECT_FALSE(game.context().pro.stageState(4).isPlayable());
    EXPECT_EQ(game.context().savedata.unlockKeys(), 0);
}

TEST(Screens, WithoutAKeyALockedStoryOpensForAVideo) {
    Game game;
    goToList(game);
    game->open("stage4Button", "Unlock");
    game->open("cmDialog.yes_btn", "DougaNotifyPop");
    game->close("failure_dialog.dialog.close_btn", "DougaNotifyPop");  // none has loaded yet
    EXPECT_FALSE(game.context().pro.stageState(3).isPlayable());
    // After the refusal above, a video watched to the end opens the story without a key, and the
    // restart shows that this was saved.
    watchVideo(game, "cmDialog.yes_btn", "最後まで視聴した");
    EXPECT_FALSE(game->sees("Unlock"));
    game.restart();
    EXPECT_TRUE(game.context().pro.stageState(3).isPlayable());
}

TEST(Screens, ALockedChapterOrExplanationIsRefusedAndADragOpensNothing) {
    Game game;
    goToList(game);
    // The finger goes down at 700 and up at 660. A movement of 40 must count as a drag, so no
    // story opens and no play button appears.
    game.driver().press({320, 700});
    game.driver().move({320, 660});
    game->wait(6);
    game.driver().release({320, 660});
    game->wait(2);
    EXPECT_FALSE(game.driver().find("playButton"));

    goToList(game);
    game->tap("stage1Button");
    // Chapter 2 is still locked, so the tap gives the refusal sound and leaves chapter 1 chosen,
    // which is the one that the play button starts.
    game->tap("chapter2Button");
    EXPECT_THAT(game.driver().state().effects, Contains("NGSE"));
    game->goTo("playButton", "PlayScene");
    EXPECT_EQ(game.driver().state().chapter, 1);

    goToList(game);
    game->goTo("detailButton", "DescriptListScene");
    game->tap("list1");
    EXPECT_FALSE(game->sees("DescriptionPop"));
}

TEST(Screens, TheSettingsKeepTheSoundSwitchAndHostTheOtherPopUps) {
    Game game(Main::Chapter{5, 2});
    game->open("settingButton", "Config");
    game->wait(12);
    // This one switch turns off the effects along with the music, so both settings are expected to
    // be set after the restart.
    game->tap("bgm_mc.btn");
    game->tap("review_mc");
    game->open("dialog.shareButton", "Share");
    EXPECT_TRUE(game->reads("アプリ→https://"));
    game->close("ok_btn", "Share");
    game->open("line_mc", "LineFriend");
    game->close("close_btn", "LineFriend");
    game->goTo("stageSelectButton", "StageSelectScene");
    game.restart();
    const MySystem& settings = game.context().savedata.mysystem;
    EXPECT_TRUE(settings.bgmNg() && settings.seNg() && settings.reviewFlg());
}

TEST(Screens, TheSettingsStoryListButtonSoundsOnceAndSharesItsSlotWithTheWallButton) {
    CountingAudio audio;
    Game game(Main::Chapter{5, 2}, "desktop", &audio);
    game->open("settingButton", "Config");
    game->wait(12);
    // The story list button is tapped first, yet the game is still in the play scene 48 frames
    // later: the two share one slot, and the later tap takes it.
    tapTogether(game, {"stageSelectButton", "wallButton"});
    game->wait(48);
    EXPECT_TRUE(game->isIn("PlayScene"));

    game.restart({{5, 2}});
    game->open("settingButton", "Config");
    game->wait(12);
    // Opening the settings may have made sounds too, so the counts are cleared just before the tap
    // that is measured.
    audio.plays.clear();
    game->tap("stageSelectButton");
    game->wait(2);
    EXPECT_EQ(audio.playsOf(SE_OK), 1);
    game->awaitScene("StageSelectScene");
}

}  // namespace

}  // namespace kuorimo::test

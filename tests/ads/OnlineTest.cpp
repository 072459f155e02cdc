/*
 * Plays the whole game against a local server and checks what the screen shows, what the server
 * was asked and what the phone wrote in its journal. The Online tests run once as an iPhone and
 * once as an Android phone; those about ads first call optIn, which restarts as a returning player
 * and ends on the story list with ads ready. The BadServer tests run the game against a faulty or
 * stopped server and check that frames, failed requests and the save come through. Time is counted
 * in frames.
 */
#include <gmock/gmock.h>

#include "support/Game.h"
#include "support/Server.h"

namespace kuorimo::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char *kBanner = "Max_320x50", *kRectangle = "Max_300x250", *kVideo = "Max_VIDEO_AD";
constexpr int kSecond = 24;

/// The whole game on a simulated phone, against a `kuorimo-server`.
struct Online : testing::TestWithParam<const char*> {
    bool shows(const std::string& name) { return game.driver().find(name).has_value(); }
    void await(const std::string& name) {
        game->until(name, [&] { return shows(name); });
    }
    void awaitRequest(const std::string& piece) {
        game->until(piece, [&] { return server.saw(piece); });
    }
    SimulatedPhone& phone() { return *game.driver().session().phone(); }

    // toScene only begins the change, which takes some frames, so the game runs on until the named
    // scene has arrived.
    void goTo(SceneId scene, const std::string& name) {
        game.context().app.toScene(scene);
        game->awaitScene(name);
    }
    /// Leaves the title for the story list as a returning player does, allowing whatever is asked.
    void optIn() {
        // The flag must be in the save before the restart, because the game that starts next knows
        // the player only from there.
        game.context().savedata.setTutorialFlag();
        game.context().savedata._save();
        game.restart();
        game->tap("mc_adFrame.button_close");
        game->goTo("touchArea", "StageSelectScene");
        // Tapping goes on until a rewarded ad is ready rather than for a fixed number of
        // questions, so the same steps serve both phones.
        game->tapUntil("allow", [&] { return game.context().ads.isReadyRewardedAd(); });
        // The list asked for its banner before there could be one.
        goTo(SceneId::StageSelect, "StageSelectScene");
    }
    // Needs a chapter already in play, and relies on choice 0 being a wrong answer there, as it is
    // in the chapter that enterChapter starts.
    void failAChapter() {
        game->readToQuestion();
        game->answer(0);
        game->readToVerdict();
    }
    void enterChapter() {
        // The selection comes before the scene change, so that the play scene opens on story 5,
        // chapter 1.
        game.context().pro.select(5, 1);
        goTo(SceneId::Play, "PlayScene");
    }

    // The server stands before the game because the game's options are taken from it, and so that
    // it outlives the game when both are destroyed in reverse order.
    Server server;
    Game game{server.options(GetParam())};
};

TEST_P(Online, BothHouseAdsShowTheirPagesAndTheWallHidesTheBanner) {
    await("くわしく見る");
    optIn();
    await(kBanner);
    game->open("configButton", "Config");
    game->tapUntil("wallButton", [&] { return !shows("wallButton"); });
    await("クオリモについて");
    EXPECT_FALSE(shows(kBanner));
    game->tap("button_close");
    EXPECT_FALSE(shows("webView"));
    EXPECT_TRUE(shows(kBanner));
}

TEST_P(Online, AReturnToTheGameBringsTheRectangleAndSoDoesAChaptersResult) {
    optIn();
    game.driver().suspend();
    game.driver().resume();
    EXPECT_TRUE(shows(kRectangle));
    game->tap("closeButton");
    enterChapter();
    // Entering a chapter brings no rectangle, so the one awaited below belongs to the chapter's
    // result.
    EXPECT_FALSE(shows(kRectangle));
    game->clearChapter();
    await(kRectangle);
    // Story and chapter are sent with three digits each: 5 and 1 become 005-001.
    awaitRequest("prefix=ChapterClear-005-001");
}

TEST_P(Online, AMinuteWithoutInputBringsTheRectangleInPlaceOfTheBanner) {
    optIn();
    game->tap("chapterTextMC");
    // Neither wait of 58 seconds reaches a minute, but together they make 116, so the rectangle
    // stays away only if the mouse starts the count afresh.
    game->wait(58 * kSecond);
    // A mouse passing over the game, no button down, is input too.
    game.driver().move({320, 500});
    game->wait(58 * kSecond);
    EXPECT_FALSE(shows(kRectangle));
    // 58 and 3 make 61 seconds since the mouse moved, just past the minute.
    game->wait(3 * kSecond);
    EXPECT_TRUE(shows(kRectangle));
    EXPECT_FALSE(shows(kBanner));
    game->tap("closeButton");
    EXPECT_FALSE(shows(kRectangle));
    EXPECT_TRUE(shows(kBanner));
}

TEST_P(Online, ASeasonedPlayerLeavingAChapterGetsAVideoOrElseTheRectangle) {
    optIn();
    // Three stories of three chapters make nine cleared, above the eight that the policy test in
    // AppTest.cpp uses as enough.
    for (const int story : {5, 6, 7}) {
        for (const int chapter : {1, 2, 3})
            game.context().savedata.setChapterState(story, chapter, CHAPTER_STAT_CLEARED);
    }
    game.context().savedata.refresh();
    testing::internal::CaptureStderr();
    for (const bool videoFails : {false, true}) {
        phone().outcomes.videoLoadFails = videoFails;
        enterChapter();
        // The 150 seconds below pass without input, and the rectangle for an idle minute must not
        // come before the scene change's own ad.
        game.context().ads.setHouchiOn(false);
        game->wait(150 * kSecond);
        // goTo would not do here: it waits for the scene, which does not come until the ad is
        // closed.
        game.context().app.toScene(SceneId::StageSelect);
        await(videoFails ? kRectangle : kVideo);
        EXPECT_FALSE(game->isIn("StageSelectScene"));
        game->tap(videoFails ? "closeButton" : "closeVideo");
        game->awaitScene("StageSelectScene");
    }
    const auto log = testing::internal::GetCapturedStderr();
    // The log must hold these four lines in this order, with others allowed between: the video's
    // start and end from the first pass, then the still ad's from the second.
    EXPECT_THAT(log, testing::ContainsRegex("動画インステ開始。 区分: SceneChange\n(.*\n)*.*動画インステ終了。 区分: "
                                            "SceneChange\n(.*\n)*.*静止インステ開始。 区分: SceneChange\n(.*\n)*.*"
                                            "静止インステ終了。 区分: SceneChange\n"));
    awaitRequest("prefix=IS-SceneChange");
    // Two scene changes brought an ad, yet the count stands at 1.
    EXPECT_EQ(game.context().so.get("System.ISCount").toInt(), 1);
}

TEST_P(Online, AHintVideoIsReportedWithItsRevenueAndNoSecretIsLogged) {
    // The key is set before optIn because the restart in there is what starts a game with the
    // changed options.
    game.options.servers.attributionKey = "THEATTRIBUTIONKEY";
    testing::internal::CaptureStderr();
    optIn();
    const auto log = testing::internal::GetCapturedStderr() + server.log();
    for (const auto& secret : {phone().recall("idfa"), phone().recall("token"), game.options.servers.attributionKey}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
    awaitRequest("POST /api/v1/firebase_token");
    EXPECT_THAT(phone().journal, Contains("ZKRTenjinConnect"));

    enterChapter();
    failAChapter();
    phone().outcomes.revenue = "0.35";
    game->tapUntil("cmDialog.hintButton", [&] { return shows(kVideo); });
    game->tap("watchVideo");
    awaitRequest("prefix=RV-FailedHint");
    EXPECT_THAT(phone().journal, Contains(HasSubstr("ad_impression ad_format=REWARDED")));
    EXPECT_EQ(game.context().so.get("System.Tenjin.AdRevenue").toText(), "0.35");
}

TEST_P(Online, AnEventQueuedWhileTheGameIsAwayIsSentAtTheNextStart) {
    game.driver().suspend();
    // The game is suspended and then ended without coming back, so the event has to outlive the
    // game that queued it.
    game.context().sys.sendEventUnique("Parting", 1);
    game.restart();
    awaitRequest("prefix=Parting-001");
}

INSTANTIATE_TEST_SUITE_P(Phones, Online, testing::Values("iphone", "android"),
                         [](const auto& info) { return info.param; });

// The parameter is a std::string, unlike the one above, so that comparing it with "down" compares
// the text and not two pointers.
struct BadServer : testing::TestWithParam<std::string> {};

TEST_P(BadServer, NeitherStopsTheGameNorHarmsTheSave) {
    Server server(GetParam() == "down" ? "" : GetParam());
    // A stopped server still gives its options, so the game is sent to an address where nothing
    // answers.
    if (GetParam() == "down") server.stop();
    Game game(server.options("iphone"));
    game.context().so.data["marker"] = 1;
    game.context().so.flush();
    int frames = 0;
    const Owner counter;
    game.driver().runtime().enterFrame.connect(counter, [&] { ++frames; });

    std::optional<bool> imported;
    game.context().transfer.getSaveData({"abcdefgh", "abcd"}, [&](bool ok) { imported = ok; });
    game->wait(6 * kSecond);
    // An empty optional is not equal to false, so this also fails if the callback has not come
    // within the six seconds.
    EXPECT_EQ(imported, false);
    // 6 times 24 is 144 frames, give or take one: waiting for the server must not hold up the
    // game.
    EXPECT_NEAR(frames, 6 * kSecond, 1);
    EXPECT_FALSE(game.context().ads.isShownJishaZengamen());
    EXPECT_TRUE(game.context().so.flush());
    // Every case now starts again with no server at all; for "down" this is the second stop.
    server.stop();
    game.restart();
    EXPECT_EQ(game.context().so.get("marker").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadServer, testing::Values("down", "slow", "error", "rubbish"),
                         [](const auto& info) { return info.param; });

}  // namespace

}  // namespace kuorimo::test

/*
 * Checks when an ad between scenes is due and when the frame rate counts as settled, then drives
 * whole games through first starts, suspensions, scene changes and damaged packages. Most tests
 * hold a Game with a folder of its own and move it on by frames, so long absences are counted in
 * frames too. The last test also runs the built programs as child processes on that folder, which
 * works only once the game in this process has let go of it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/FrameRateGate.h"
#include "app/InterAdPolicy.h"
#include "backends/VirtualClock.h"
#include "support/Game.h"

namespace kuorimo::test {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;
constexpr int kMinute = 60 * Runtime::kFrameRate;

TEST(InterAdPolicy, NeedsTheRightSceneProgressPlaysAndSeconds) {
    using enum SceneId;
    // Each row holds the scene led to, the number of plays and the fewest seconds that make the ad
    // due. More plays shorten the wait: on the way to Play, five need 40 seconds and two need 150.
    const std::tuple<SceneId, int, int> leastSeconds[] = {
        {Play, 5, 40},        {Play, 4, 90},         {Play, 3, 120},        {Play, 2, 150},
        {StageSelect, 3, 60}, {StageSelect, 2, 120}, {DescriptList, 1, 150}};
    for (const auto& [to, plays, seconds] : leastSeconds) {
        // The limits are exact: 8 with the least seconds is enough, while one second less, or 7 in
        // place of 8, is not.
        EXPECT_TRUE(isInterAdDue(Play, to, 8, seconds, plays)) << plays;
        EXPECT_FALSE(isInterAdDue(Play, to, 8, seconds - 1, plays) || isInterAdDue(Play, to, 7, seconds, plays))
            << plays;
    }
    // With 999 seconds time cannot be the reason for a refusal: the first two have too few plays,
    // the next two are changes of scene that bring no ad.
    EXPECT_FALSE(isInterAdDue(Play, Play, 8, 999, 1) || isInterAdDue(Play, StageSelect, 8, 999, 0));
    EXPECT_FALSE(isInterAdDue(Play, Title, 8, 999, 9) || isInterAdDue(StageSelect, Play, 8, 999, 9));
}

TEST(FrameRateGate, OpensWithTheFrameRateOrAfterFiveSeconds) {
    // A host that never has an update waiting, so running the clock does nothing but let time
    // pass.
    struct Nothing {
        std::optional<double> nextUpdateMs() { return {}; }
        void update() {}
    } host;
    // Frames of 42 ms come at about 23.8 a second, near enough to 24, and the gate opens after 20
    // of them. Frames of 200 ms come at 5 a second, so only the time limit opens it: 25 times 200
    // ms is 5 seconds.
    for (const auto& [frameMs, framesToOpen] : {std::pair{42, 20}, {200, 25}}) {
        VirtualClock clock(0);
        FrameRateGate gate(clock, 24, {0.8, 1});
        int frames = 0;
        // The limit of 100 frames turns a gate that stays shut into a failed test instead of an
        // endless loop.
        for (; !gate.isOpen() && frames < 100; ++frames) {
            clock.run(host, frameMs);
            gate.countFrame();
            gate.check();
        }
        EXPECT_EQ(frames, framesToOpen);
    }
}

TEST(App, AFirstStartWritesItsDefaultsAndABackup) {
    Game game;
    // sqlite3 prints a row with its columns joined by bars, so "bgmVol|1|P" below is one whole
    // row; the table names come from .tables.
    const auto [code, rows] = runCommand("sqlite3 " + (game.folder.path() / "kuoDB_BACKUP.db").string() +
                                         " .tables 'SELECT * FROM etc_data_kuo'");
    for (const char* expected :
         {"etc_data_ticker_kuo", "etc_data_system_kuo", "etc_data_flags_kuo", "etc_data_archives_kuo", "ini|1|P",
          "System.NoAds|false|P", "System.EventUserKubun|1|P", "System.MigrationNo|1|P", "bgmVol|1|P", "install|1|P"}) {
        EXPECT_THAT(rows, HasSubstr(expected));
    }
}

TEST(App, FifteenMinutesAwayLeadBackToTheTitleAndFewerDoNot) {
    Game game(Main::Chapter{5, 2});
    const auto leaveFor = [&](int frames) {
        // Ten seconds of play come before each absence; they are what the play time at the end is
        // made of.
        game->wait(kMinute / 6);
        game.driver().suspend();
        EXPECT_EQ(game.driver().state().music, "");
        game.driver().frames(frames);
        game.driver().resume();
    };
    // 48 frames short of the fifteen minutes, the chapter and its music go on where they were.
    leaveFor(15 * kMinute - 48);
    EXPECT_TRUE(game->isIn("PlayScene"));
    EXPECT_EQ(game.driver().state().music, "bgm_storyteller");
    leaveFor(15 * kMinute);
    game->awaitScene("TitleScene");
    EXPECT_EQ(game.driver().state().music, "bgm_stageselect");
    // Two spells of ten seconds and the few frames around them make about 21; the half hour away
    // is not counted.
    EXPECT_NEAR(game.context().so.get("System.PlayTimeSec").toInt(), 21, 1);
}

TEST(App, TheGamesOwnSuspensionIgnoresTheWindowAndTheTime) {
    Game game(Main::Chapter{5, 2});
    // This suspension comes from the game, before the window's own. The window's return must not
    // lift it, and twenty minutes, though past the limit of fifteen, must not lead to the title.
    game.context().app.deactivate();
    game.driver().suspend();
    game.driver().frames(20 * kMinute);
    game.driver().resume();
    EXPECT_TRUE(game.context().state.chudanFlg);
    game.context().app.activate();
    EXPECT_TRUE(game->isIn("PlayScene"));
}

TEST(App, AnIphoneStaysAwakeWithAmbientSoundOnlyWhileTheGameRuns) {
    for (const char* device : {"iphone", "android"}) {
        Game game(Main::Chapter{5, 2}, device);
        auto& journal = game.driver().session().phone()->journal;
        // How often the phone was told each of the three since the last look.
        const auto told = [&] {
            // The exchange empties the journal, so each look counts only what came after the one
            // before.
            const auto lines = std::exchange(journal, {});
            return std::array{std::ranges::count(lines, "keep awake"), std::ranges::count(lines, "ambient audio"),
                              std::ranges::count(lines, "may sleep")};
        };
        using Counts = std::array<std::ptrdiff_t, 3>;
        const bool ios = std::string(device) == "iphone";
        game->wait(24);
        // Counts{} is three zeros: an Android phone must be told none of this.
        EXPECT_EQ(told(), (ios ? Counts{1, 1, 0} : Counts{})) << device;
        game.driver().suspend();
        EXPECT_EQ(told(), (ios ? Counts{0, 0, 1} : Counts{})) << device;
        game.driver().resume();
        EXPECT_EQ(told(), (ios ? Counts{1, 1, 0} : Counts{})) << device;
    }
}

TEST(App, ASceneChangeCanBeTakenOverAtAnyFrame) {
    // The second change cuts in after 0, 3, 6 and so on up to 21 frames, to meet the first at
    // different stages.
    for (int frames = 0; frames < 24; frames += 3) {
        Game game;
        game.context().app.toScene(SceneId::StageSelect);
        game->wait(frames);
        game.context().app.toScene(SceneId::DescriptList);
        game->awaitScene("DescriptListScene");
        // A single child means that the scene taken over was removed and not left lying under the
        // new one.
        EXPECT_EQ(game.context().root.children().size(), 1) << frames;
    }
}

TEST(App, OnlyALiveSceneAnswersTheRequestsForItsPopUps) {
    Game game;
    game.context().app.toScene(SceneId::StageSelect);
    // Three frames in, the change is still under way, so the two requests find no live scene. They
    // must be dropped and not kept, or the pop-ups would appear once the list has arrived.
    game->wait(3);
    game.context().requests.share.emit({"怪談", nullptr});
    game.context().requests.linePop.emit();
    game->awaitScene("StageSelectScene");
    EXPECT_FALSE(game->sees("Share") || game->sees("LineFriend"));
    game.context().requests.share.emit({"怪談", nullptr});
    game->wait(1);
    EXPECT_TRUE(game->sees("Share") && game->reads("怪談"));
}

TEST(App, ASecondCopyOnTheSameSaveIsTurnedAwayUntilTheFirstEnds) {
    Game game;
    game.context().savedata.addChapterPlayCount(5, 1);
    EXPECT_THROW(Driver{game.options}, FolderInUse);
    // The restart opens the same folder again, which would throw as above if the first game still
    // held it.
    game.restart();
    EXPECT_EQ(game.context().savedata.getChapterPlayCount(5, 1), 1);
}

TEST(App, BadInputEndsWithOneLineThatNamesItAndLeavesTheSaveAlone) {
    Game game;
    // The programs run below use this folder and would be turned away while the game is open.
    game.end();
    const auto save = game.folder.path() / "kuoDB.db", package = game.folder.path() / "package";
    const auto before = runCommand("sha1sum " + save.string());
    // Each case pairs a shell command run inside the package with the text that the error must
    // name. Where a file is to be spoilt it is removed first, because writing through its link
    // would change the real package.
    const std::pair<std::string, std::string> cases[] = {
        {"rm textfile/Story24.txt", "Story24.txt"},
        {"rm textfile/Story3.txt; printf '1\\tStory' > textfile/Story3.txt", "Story3.txt, row 1"},
        {"rm -r art/PTitleImg_5", "PTitleImg_5"},
        {"rm art/PlayScene/0.webp", "PlayScene/0.webp"},
        {"rm art/PlayScene/symbol.json; echo '{' > art/PlayScene/symbol.json", "PlayScene/symbol.json"},
        {"rm fonts/*Mincho*", "BIZUDMincho"},
        {"rm -r ../package", "no asset package"}};
    for (const auto& [damage, named] : cases) {
        fs::remove_all(package);
        // The copy has real folders but links for files, so it is quick to make anew for each
        // case, and removing something from it leaves the original whole.
        runCommand("cp --recursive --symbolic-link " + gamePackage().string() + " " + package.string());
        const auto [code, output] =
            runCommand("(cd " + package.string() + "; " + damage + "); printf 'frames 48\\nshot " +
                       (game.folder.path() / "shot.png").string() + "\\n' | " + program("kuorimo-drive").string() +
                       " --play 5-1 --package " + package.string() + " --data-dir " + game.folder.path().string());
        EXPECT_EQ(code, 1) << damage;
        // The pattern does not cross a line break, so the name must stand in the same line as the
        // program's own.
        EXPECT_THAT(output, testing::ContainsRegex("kuorimo-drive: [^\n]*" + named)) << damage;
        EXPECT_EQ(runCommand("sha1sum " + save.string()), before) << damage;
    }
    // With these variables unset there is no display to open, so whatever still works does so
    // without a window.
    const auto kuorimo = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + program("kuorimo").string();
    // A wrong command line ends with 2, while the failures above end with 1.
    EXPECT_THAT(runCommand(kuorimo + " --colour"), testing::Pair(2, HasSubstr("--colour")));
    for (const char* play : {"5", "5-1-2", "a-b", "5-"}) {
        // Empty input lets a driver that wrongly accepted the argument come to an end instead of
        // waiting for commands.
        EXPECT_THAT(runCommand(program("kuorimo-drive").string() + " --play " + play + " </dev/null"),
                    testing::Pair(2, HasSubstr(fmt::format("--play: '{}' is no story and chapter", play))));
    }
    const auto home = game.folder.path() / "home";
    fs::create_directory(home);
    EXPECT_EQ(runCommand("printf 'frames 48\\n' | HOME=" + home.string() +
                         " XDG_DATA_HOME= " + program("kuorimo-drive").string())
                  .first,
              0);
    EXPECT_TRUE(fs::is_empty(home)) << "the driver played on the save of the one who ran it";
    // The folder must not even be created when the display is what fails.
    const auto noSaves = game.folder.path() / "no-display";
    EXPECT_THAT(runCommand(kuorimo + " --data-dir " + noSaves.string()),
                testing::Pair(1, "kuorimo: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY names one\n"));
    EXPECT_FALSE(fs::exists(noSaves));
    EXPECT_THAT(runCommand(kuorimo + " --version"), testing::Pair(0, HasSubstr("Kuorimo 1.")));
}

}  // namespace

}  // namespace kuorimo::test

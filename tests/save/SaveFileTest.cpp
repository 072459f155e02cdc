/*
 * Two tests run the whole game on storage that they prepare from outside. The first builds a save
 * with the sqlite3 shell, starts the game on it, checks what the game reads, and compares the rows
 * it wrote with the expected text. The second brings on three storage faults in turn and checks
 * the panel shown for each. The game is closed before its files are changed and then started
 * again, so that it meets the change at start-up.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "drive/Inspect.h"
#include "support/FullDisk.h"
#include "support/Game.h"

namespace kuorimo::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// Lines of cells, each cell and each line ended as the save file ends them.
std::string grid(int lines, int cells, const std::map<std::pair<int, int>, int>& set = {}) {
    // A tab follows each cell only when a line has more than one: grid(1, 2) gives "0\t0\t\n",
    // while grid(2, 1) gives "0\n0\n". The pairs in set are line and cell, both counted from zero.
    std::string text;
    for (int line = 0; line < lines; ++line) {
        for (int cell = 0; cell < cells; ++cell) {
            text += std::to_string(set.contains({line, cell}) ? set.at({line, cell}) : 0) + (cells > 1 ? "\t" : "");
        }
        text += "\n";
    }
    return text;
}

std::string createTable(const std::string& name) {
    return "CREATE TABLE IF NOT EXISTS etc_data_" + name +
           " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC));\n";
}

std::string insert(const std::string& name, const std::vector<std::array<std::string, 3>>& rows) {
    std::string sql;
    // The texts go into the statement unescaped, so none may contain a single quote. Tabs and line
    // breaks are kept inside the quotes, which lets a whole grid be one value.
    for (const auto& [key, value, type] : rows) {
        sql += "INSERT INTO etc_data_" + name + " (key,value,type) VALUES ('" + key + "','" + value + "','" + type +
               "');\n";
    }
    return sql;
}

// The shell receives the statement in double quotes, so it may use single quotes but no double
// ones.
std::string query(const fs::path& file, const std::string& sql) {
    return runCommand("sqlite3 -readonly " + file.string() + " \"" + sql + "\"").second;
}

TEST(SaveFile, ASaveWrittenWithTheShellIsPlayedOnAndWrittenBackInItsFormat) {
    Game game;
    game.driver().close();
    const auto live = game.folder.path() / "kuoDB.db";
    fs::remove(live);
    // The backup goes too, so that nothing but the save written below can be the source of what is
    // read.
    fs::remove(game.folder.path() / "kuoDB_BACKUP.db");

    // Story 5 has all three chapters cleared, its key not yet given; story 6 has a hint; story 3 was unlocked.
    const auto clearState = grid(24, 21, {{{5, 1}, 1}, {{5, 2}, 1}, {{5, 3}, 1}, {{6, 1}, 5}});
    std::ofstream(game.folder.path() / "save.sql")
        << createTable("kuo") << createTable("ticker_kuo") << createTable("system_kuo")
        << insert("kuo", {{"ini", "1", "P"},
                          {"System.MigrationNo", "1", "P"},
                          {"noad", "1", "P"},
                          {"System.NoAds", "false", "P"},
                          {"masterVolIni", "1", "P"},
                          {"bgmVol", "1.0", "P"},
                          {"seVol", "1", "P"}})
        << insert("ticker_kuo", {{"ini", "1", "P"},
                                 {"clearState", clearState, "AA"},
                                 {"playCount", grid(24, 21, {{{5, 1}, 2}}), "AA"},
                                 {"unlockStage", grid(24, 1, {{{3, 0}, 1}}), "A"},
                                 {"stageClearGiftLog", grid(24, 1), "A"},
                                 {"unlockKeys", "1", "P"},
                                 {"tutorialFlag", "1", "P"}})
        << insert("system_kuo", {{"ini", "1", "P"}, {"bgmNg", "1", "P"}, {"seNg", "0", "P"}});
    ASSERT_EQ(runCommand("sqlite3 " + live.string() + " < " + (game.folder.path() / "save.sql").string()).first, 0);

    game.restart();
    auto& progress = game.context().savedata;
    EXPECT_EQ(progress.getChapterState(5, 3), 1);
    EXPECT_EQ(progress.getChapterState(6, 1), 5);
    EXPECT_EQ(progress.getChapterPlayCount(5, 1), 2);
    EXPECT_TRUE(progress.getStagePlayable(3) && !progress.getStagePlayable(4));
    EXPECT_TRUE(progress.tutorialFlag());
    EXPECT_TRUE(progress.mysystem.bgmNg() && !progress.mysystem.seNg());
    // The migration has run on this save before, so it leaves the older key alone.
    EXPECT_EQ(game.context().so.get("noad").toText(), "1");

    // The first count of the progress gave the key for story 5, and saved it.
    EXPECT_EQ(progress.unlockKeys(), 2);
    const auto rows = query(live,
                            "SELECT key, type, value FROM etc_data_ticker_kuo WHERE key IN"
                            " ('unlockKeys', 'stageClearGiftLog', 'clearState') ORDER BY key");
    // The shell puts a bar between columns and ends a row with a line break. The grids end in a
    // line break of their own, so a blank line comes before the next row.
    EXPECT_EQ(rows, "clearState|AA|" + clearState + "\nstageClearGiftLog|A|" + grid(24, 1, {{{5, 0}, 1}}) +
                        "\nunlockKeys|P|2\n");
    EXPECT_EQ(query(live, "SELECT value FROM etc_data_kuo WHERE key = 'bgmVol'"), "1.0\n");

    game.restart();
    EXPECT_EQ(game.context().savedata.unlockKeys(), 2);
    EXPECT_TRUE(game.context().savedata.mysystem.bgmNg());
}

TEST(SaveFile, TheGamePlaysOnBeneathThePanelOfEachStorageFault) {
    const auto panelSays = [](Game& game, const char* text) {
        EXPECT_THAT(visibleTexts(game.context().runtime), Contains(HasSubstr(text))) << text;
    };
    Game game;
    {
        const FullDisk full;
        game.context().savedata.setUnlockKeys(3);
        game.context().savedata._save();
    }
    panelSays(game, "ストレージの空き容量が不足");

    game.driver().close();
    const auto live = game.folder.path() / "kuoDB.db";
    // An SQLite file begins with a header of 100 bytes, and without it the file is no database.
    // The save is also made an hour newer than the backup, so that the backup does not replace it
    // unasked.
    std::fstream(live, std::ios::in | std::ios::out).seekp(0) << std::string(100, 'x');
    fs::last_write_time(live, fs::last_write_time(game.folder.path() / "kuoDB_BACKUP.db") + std::chrono::hours(1));
    game.restart();
    panelSays(game, "セーブデータの読み込みに失敗しました。");
    game->wait(24);
    EXPECT_TRUE(game->isIn("TitleScene"));

    const auto package = game.folder.path() / "package";
    // The copy consists of links, so removing the master file takes away a link and leaves the
    // real package whole.
    runCommand("cp --recursive --symbolic-link " + gamePackage().string() + " " + package.string() + "; rm " +
               (package / "kuoDB_Master.db").string());
    Options phone;
    phone.device = "iphone";
    phone.package = package;
    Game withoutMaster(phone);
    panelSays(withoutMaster, "マスターデータが存在しません");
    EXPECT_FALSE(fs::exists(withoutMaster.folder.path() / "kuoDB.db"));
}

}  // namespace

}  // namespace kuorimo::test

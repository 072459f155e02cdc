/*
 * These tests work on the storage layer without the whole game: first the text form of values,
 * then the store with its live file and backup, and lastly the migration of older keys and the
 * report of an install. The store tests share a fixture that starts the store on a temporary
 * folder, damages its files and reads the panel on the screen. A typical test saves and backs up a
 * level, spoils something, starts the store again, and then compares the panel, the level and the
 * bytes of both files.
 */
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "drive/Inspect.h"
#include "save/Migration.h"
#include "save/MyDB.h"
#include "save/MySystem.h"
#include "save/SaveCodec.h"
#include "support/FullDisk.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Array = SaveValue::Array;
namespace fs = std::filesystem;

// The paths are built from the folder of Rig, which as a base class exists before the members. The
// store is declared last and so is destroyed first, while the core it was built on still stands.
struct SaveStoreTest : testing::Test, Rig {
    // Clearing the screen first makes panel() show only what the new store puts up. The old store
    // is destroyed before the new one is built, so callers must take the save object afresh from
    // the result.
    MySqlLite& restart() {
        core.root.removeAllChildren();
        return store.emplace(core).getLocal("kuo");
    }
    void saveAndBackUp(int level) {
        auto& so = restart();
        so.data["level"] = level;
        so.flush();
        store->backupEXE();
    }
    /// Leaves a file that SQLite opens without complaint, older or newer than the backup.
    void damageLiveFile(std::chrono::seconds afterBackup) {
        // The store lets go of the file before it is overwritten. Bytes 0 to 4095, with the SQLite
        // header among them, stay intact, and the damage begins at 4096. The time is set last
        // because the write itself changes it.
        store.reset();
        std::fstream(live, std::ios::in | std::ios::out).seekp(4096) << std::string(4096, 'x');
        fs::last_write_time(
            live, (fs::exists(backup) ? fs::last_write_time(backup) : fs::last_write_time(live)) + afterBackup);
    }
    std::vector<std::string> panel() { return visibleTexts(runtime); }

    fs::path live = folder.path() / "kuoDB.db", backup = folder.path() / "kuoDB_BACKUP.db";
    std::optional<OneSQL> store;
};

TEST(SaveCodec, WritesTheFileFormat) {
    // The cases fix the limits of the format: 1/3 is cut to 15 digits, 1e17 is written out in full
    // and 1e20 takes an exponent. In a list, null becomes the word "null" and NaN an empty line.
    // In a table, a row that is no array, such as the 7, becomes an empty line.
    const std::pair<SaveValue, StoredValue> cases[] = {
        {5, {"5", "P"}},
        {0.25, {"0.25", "P"}},
        {int64_t{1700000000000}, {"1700000000000", "P"}},
        {1e17, {"100000000000000000", "P"}},
        {1.0 / 3, {"0.333333333333333", "P"}},
        {1e20, {"1.0e+20", "P"}},
        {true, {"true", "P"}},
        {Array{}, {"", "A"}},
        {Array{1, SaveValue(), NAN * 1.0, "a", 1e17}, {"1\nnull\n\na\n100000000000000000\n", "A"}},
        {Array{Array{0, 4}, 7, Array{false}}, {"0\t4\t\n\nfalse\t\n", "AA"}}};
    for (const auto& [value, stored] : cases) EXPECT_EQ(encodeValue(value), stored) << stored.text;
    // A cell counts only when a tab ends it, so the line "x" decodes to an empty row. With the
    // type AA "0" stays text, while "true" becomes a boolean.
    EXPECT_EQ(decodeValue({"0\ttrue\t\nx\n", "AA"}), SaveValue(Array{Array{"0", true}, Array{}}));
    EXPECT_EQ(decodeValue({"3\t4\t\n", "VVI"}).at(0).at(1), SaveValue(4));
    EXPECT_EQ(encodeValue(decodeValue({"true\nnull\n", "VB"})), (StoredValue{"true\nnull\n", "VB"}));
}

TEST(SaveCodec, ARowWrittenIntoAValueOfAnotherTypeReadsBack) {
    // The value starts as a flat list of integers. Growing element 3 to index 5 turns it into a
    // table, so the type it was read with no longer fits and must not be kept when it is encoded.
    auto value = decodeValue({"1\n", "VI"});
    value.grownTo(3).grownTo(5) = 1;
    EXPECT_EQ(decodeValue(encodeValue(value)).at(3).at(5).toInt(), 1);
}

TEST_F(SaveStoreTest, OnlyNullDeletesAndOnlyChangesAreWritten) {
    auto& so = restart();
    so.data = {{"kept", 5}, {"erased", 1}, {"nulled", 1}, {"grid", Array{Array{0, 4, NAN * 1.0, "undefined"}}}};
    so.flush();
    // The flush changes the data in memory as well: NaN and "undefined" are empty texts
    // afterwards, just as they would be after a reload.
    EXPECT_EQ(so.data["grid"], SaveValue(Array{Array{0, 4, "", ""}}));
    const auto written = files.read(live);
    so.flush();
    EXPECT_EQ(files.read(live), written);
    // Erasing an entry from the map leaves its row in the file, so "erased" is back after the
    // restart. Assigning null is what deletes the row of "nulled".
    so.data.erase("erased");
    so.data["nulled"] = {};
    so.data["grid"].grownTo(0).grownTo(1) = 5;
    ASSERT_TRUE(so.flush());
    auto& again = restart();
    EXPECT_EQ(again.data, (SaveData{{"kept", "5"}, {"erased", "1"}, {"grid", Array{Array{"0", "5", "", ""}}}}));
    const auto before = files.read(live);
    // The number 5 replaces the text "5" that was read, but both encode to the same stored text,
    // so the flush succeeds without touching the file.
    again.data["kept"] = 5;
    EXPECT_TRUE(again.flush());
    EXPECT_EQ(files.read(live), before);
}

TEST_F(SaveStoreTest, AFailedFlushSaysSoAndLosesNothing) {
    saveAndBackUp(1);
    MySystem settings(*store);
    settings.setSeNg(true);
    auto& so = store->getLocal("kuo");
    so.data["level"] = 2;
    // The temporary FullDisk lives until the end of the whole expression, so the flush after the
    // comma runs while the disk is full, and the lines below run without the fault.
    EXPECT_FALSE((FullDisk(), so.flush()));
    EXPECT_THAT(panel(), Contains(HasSubstr("ストレージの空き容量")));
    settings._save();
    // The settings stay marked as unsaved although the disk has room again by now. After the
    // restart the file holds level 1, the last one that was flushed.
    EXPECT_TRUE(settings.isMustSave());
    EXPECT_EQ(restart().get("level").toInt(), 1);
}

TEST_F(SaveStoreTest, AFailedBackupKeepsTheOldOneAndIsTriedAgain) {
    saveAndBackUp(1);
    const auto old = files.read(backup);
    store->getLocal("kuo").data["level"] = 2;
    store->getLocal("kuo").flush();
    EXPECT_FALSE((FullDisk(), store->backupEXE()));
    EXPECT_EQ(files.read(backup), old);
    // Nothing has been written since the failure, so the failed attempt must have left the need
    // for a backup standing.
    EXPECT_TRUE(store->backupEXE());
    EXPECT_NE(files.read(backup), old);
}

TEST_F(SaveStoreTest, ASceneChangeBacksUpOnlyAfterAWriteOrADeletion) {
    saveAndBackUp(1);
    auto& so = store->getLocal("kuo");
    // The first round writes nothing and finds no new backup, yet backupEXE still returns true,
    // since there was nothing to do. In the other two, assigning null to a key without a row
    // counts as a deletion.
    for (const bool written : {false, true, true}) {
        fs::remove(backup);
        if (written) so.data["never stored"] = {};
        so.flush();
        EXPECT_TRUE(store->backupEXE());
        EXPECT_EQ(fs::exists(backup), written);
    }
}

TEST_F(SaveStoreTest, ADamagedSaveIsSilentlyReplacedByABackupThatIsAsNew) {
    saveAndBackUp(3);
    // Equal file times are the boundary case: a backup exactly as old as the save still counts as
    // new enough to replace it without asking.
    damageLiveFile(std::chrono::seconds(0));
    EXPECT_EQ(restart().get("level").toInt(), 3);
    EXPECT_EQ(files.read(live), files.read(backup));
    EXPECT_THAT(panel(), IsEmpty());
}

TEST_F(SaveStoreTest, AnOlderBackupIsOfferedOnThePanel) {
    saveAndBackUp(3);
    damageLiveFile(std::chrono::seconds(60));
    // While the choice is open, the store neither flushes nor backs up. A backup made now would
    // put the damaged file over the good one.
    EXPECT_FALSE(restart().flush());
    EXPECT_FALSE(store->backupEXE());
    const auto damaged = files.read(live), good = files.read(backup);
    {
        // The recovery itself fails here for lack of space. Both files must keep their bytes,
        // because the player can still take the backup after the next start.
        const FullDisk full;
        tap("バックアップデータを使う");
    }
    EXPECT_THAT(panel(), Contains(HasSubstr("復旧できません")));
    EXPECT_EQ(files.read(live), damaged);
    EXPECT_EQ(files.read(backup), good);

    restart();
    tap("バックアップデータを使う");
    EXPECT_THAT(panel(), Contains(HasSubstr("復旧に成功")));
    EXPECT_EQ(restart().get("level").toInt(), 3);
}

TEST_F(SaveStoreTest, WithoutASoundBackupNothingIsOfferedOrReplaced) {
    saveAndBackUp(3);
    fs::remove(backup);
    damageLiveFile(std::chrono::seconds(0));
    const auto damaged = files.read(live);
    restart();
    EXPECT_THAT(panel(), Contains(HasSubstr("セーブデータの読み込みに失敗")));
    EXPECT_THAT(panel(), Not(Contains(HasSubstr("バックアップ"))));
    EXPECT_FALSE(fs::exists(backup));

    // The button appears even for a backup that is no database. Its contents are judged when it is
    // tapped, before the damaged save is replaced.
    files.write(backup, std::string(5000, 'x'));
    restart();
    tap("バックアップデータを使う");
    EXPECT_THAT(panel(), Contains(HasSubstr("復旧できません")));
    EXPECT_EQ(files.read(live), damaged);
}

TEST_F(SaveStoreTest, AnEmptiedOrForeignSaveIsNotTakenForANewGameWhileTheBackupHoldsOne) {
    saveAndBackUp(3);
    const auto good = files.read(backup);
    for (const char* stranger : {"", "CREATE TABLE notes (x)"}) {
        store.reset();
        files.write(live, "");
        if (*stranger != 0) Database(live, Database::Mode::Create).execute(stranger);
        // The save is made a minute newer than the backup, so the backup is offered and not taken
        // silently. The refused backupEXE matters most here: it would overwrite the one file that
        // still holds a game.
        fs::last_write_time(live, fs::last_write_time(backup) + std::chrono::seconds(60));
        restart();
        EXPECT_THAT(panel(), Contains(HasSubstr("エラーコード：1"))) << stranger;
        EXPECT_FALSE(store->backupEXE());
        EXPECT_EQ(files.read(backup), good);
    }
    tap("バックアップデータを使う");
    EXPECT_EQ(restart().get("level").toInt(), 3);

    // Without a backup that holds a game, an empty file is a new one.
    fs::remove(backup);
    store.reset();
    files.write(live, "");
    restart();
    EXPECT_THAT(panel(), IsEmpty());
}

TEST_F(SaveStoreTest, ASaveThatCanOnlyBeReadStopsTheStoreAtOnce) {
    saveAndBackUp(3);
    store.reset();
    using enum fs::perms;
    // Neither the save nor its folder, where the backup would be put back, may be written by the store below.
    fs::permissions(live, owner_read | group_read | others_read);
    fs::permissions(folder.path(), owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
    // Giving up rights cannot be undone, so it happens in a child process. Groups go before the
    // user, since changing them needs the rights that setuid gives away. The child leaves through
    // _exit, which skips the destructors and with them the removal of the folder it shares with
    // the parent. Its codes are 0 for the expected panel, 1 for another, 2 for rights not given up
    // and 3 for an exception.
    const pid_t child = fork();
    if (child == 0) {
        try {
            // Whoever may write anything becomes someone who may not.
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
            restart();
            const auto texts = panel();
            _exit(std::ranges::any_of(
                      texts, [](const std::string& text) { return text.find("エラーコード：2") != std::string::npos; })
                      ? 0
                      : 1);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The owner needs write access to the folder again, or the files in it could not be deleted at
    // the end of the test.
    fs::permissions(folder.path(), owner_all);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(SaveStoreTest, LowSpaceOrAMissingOrDamagedMasterFileStopsTheStore) {
    files.freeBytes = 49'999'999;
    EXPECT_FALSE(restart().flush());
    EXPECT_THAT(panel(), Contains(HasSubstr("残容量：49,999,999 byte")));
    EXPECT_FALSE(fs::exists(live));
    // Nothing opened while the game was suspended stays above it once the game resumes.
    state.chudanFlg = true;
    auto& above = core.root.addChild(runtime.make<Sprite>(runtime));
    frames(1);
    // The last child is the one drawn on top. While chudanFlg is set the new sprite keeps that
    // place, and one frame after it is cleared something else, the panel, has taken it back.
    EXPECT_EQ(core.root.children().back().get(), &above);
    state.chudanFlg = false;
    frames(1);
    EXPECT_NE(core.root.children().back().get(), &above);

    Rig phone("iphone", fixturePackage());
    const OneSQL stopped(phone.core);
    EXPECT_THAT(visibleTexts(phone.runtime), Contains("マスターデータが存在しません"));

    const TempFolder package;
    // Just the art and the fonts are linked, so the master file of this package is the one written
    // below, 8192 bytes that are no database.
    for (const char* part : {"art", "fonts"})
        fs::create_directory_symlink(fixturePackage() / part, package.path() / part);
    std::ofstream(package.path() / "kuoDB_Master.db") << std::string(8192, 'x');
    Rig damaged("iphone", package.path());
    const OneSQL unread(damaged.core);
    EXPECT_THAT(visibleTexts(damaged.runtime), Contains(HasSubstr("マスターデータの読み込みに失敗しました")));
}

TEST(Migration, MovesOlderKeysOnce) {
    // Both older launch keys are present, and the value "20" of System.LastAppData wins over the
    // "10" of lastAppData. The flags turn from the texts "1" and "0" into booleans. The old keys
    // become null and not merely absent, because null is what makes a flush delete a row.
    SaveData data{{"System.LastAppData", "20"}, {"lastAppData", "10"}, {"noad", "1"}, {"pushFlg", "0"}};
    Migration::migrate(data);
    EXPECT_EQ(data["System.LastLaunch"], SaveValue("20"));
    EXPECT_EQ(data["System.NoAds"], SaveValue(true));
    EXPECT_EQ(data["System.HvPushFlg"], SaveValue(false));
    EXPECT_TRUE(data["lastAppData"].isNull() && data["noad"].isNull());
    // With the migration number already set nothing is moved, so the two entries stay two.
    SaveData migrated{{"System.MigrationNo", "1"}, {"noad", "1"}};
    Migration::migrate(migrated);
    EXPECT_EQ(migrated.size(), 2);
}

TEST_F(SaveStoreTest, TheInstallIsReportedUntilItArrivesAndThenOnceADay) {
    // Each call stands for one start of the game with a reporter of its own. The result tells
    // whether a request containing the expected text was there to be answered or failed.
    const auto startUp = [&](const std::string& expected, bool arrives) {
        MyDB reporter(core, restart());
        reporter._install();
        return arrives ? http.answer(expected, "") : http.fail(expected);
    };
    EXPECT_TRUE(startUp("mode=ini", false));
    EXPECT_TRUE(startUp("os=2&mode=ini&app_id=159", true));
    // The report before this one arrived, so a further start on the same day sends nothing. The
    // first had failed, which is why the second start sent mode=ini again.
    EXPECT_FALSE(startUp("mode=", true));
    runtime.setFrameRate(0);
    // The step is 24 * 3600 * 1000 = 86,400,000 milliseconds, one day, after which the start sends
    // mode=act in place of mode=ini.
    pass(24 * 3600 * 1000.0);
    EXPECT_TRUE(startUp("mode=act&app_id=159&install_date=2023-11-1", true));
}

}  // namespace

}  // namespace kuorimo::test

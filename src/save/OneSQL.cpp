#include "save/OneSQL.h"

#include <algorithm>
#include <cctype>

#include "save/SaveCodec.h"
#include "save/StorageMessages.h"

namespace kuorimo {
namespace {

constexpr uint64_t kLeastFreeBytes = 50'000'000;
/// The codes that the panel shows when the save cannot be read, or can be read but not written.
constexpr int kReadErrorCode = 1, kWriteErrorCode = 2;

std::string fileName(const char* ending) {
    return std::string(AppInfo::appPrefix) + ending;
}

std::filesystem::path journalOf(const std::filesystem::path& database) {
    return database.string() + "-journal";
}

template <class Work>
bool succeeds(Work work) {
    try {
        work();
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

/// How every table of the save is made, after "CREATE TABLE" and its name.
constexpr const char* kColumns = " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))";

bool isTableName(const std::string& name) {
    return name.starts_with("etc_data_") && std::ranges::all_of(name, [](char c) {
               return std::islower(static_cast<unsigned char>(c)) != 0 ||
                      std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '_';
           });
}

/// A received file is taken only when it holds nothing but tables as the game itself makes them, each with the index
/// of its key. Any other layout, index, view or trigger could stop the game at every start, or change what a later
/// write does.
bool hasSaveLayout(Database& file) {
    for (const auto& row : file.execute("SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master")) {
        const auto& type = row[0];
        const auto& name = row[1];
        const bool table = type == "table" && isTableName(name) && row[3] == "CREATE TABLE " + name + kColumns;
        const bool keyIndex = type == "index" && name == "sqlite_autoindex_" + row[2] + "_1" && row[3].empty();
        if (!table && !keyIndex) return false;
    }
    return true;
}

/// Whether a file is a database with the game's own main table, as every save is from its first start on.
bool holdsProgress(const std::filesystem::path& file) {
    try {
        Database database(file, Database::Mode::ReadOnly);
        return database.execute("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = :name",
                                {{":name", tableOf(AppInfo::appPrefix)}}) == Database::Rows{{"1"}};
    } catch (const SqlError&) {
        return false;
    }
}

}  // namespace

OneSQL::OneSQL(const Core& core)
    : core_(core),
      files_(core.platform.files),
      live_(files_.storageDirectory() / fileName("DB.db")),
      backup_(files_.storageDirectory() / fileName("DB_BACKUP.db")),
      import_(live_.string() + "tmp"),
      panel_(core.runtime.make<StorageErrorPanel>(core)) {
    const auto master = files_.packageDirectory() / fileName("DB_Master.db");
    const auto masterMode = core.device.isWindows ? Database::Mode::Create : Database::Mode::ReadOnly;
    if (files_.freeSpace() < kLeastFreeBytes) {
        stop(StorageMessages::lowSpace(files_.freeSpace()));
    } else if (!core.device.isWindows && !files_.exists(master)) {
        stop(StorageMessages::masterMissing);
    } else if (!succeeds([&] { Database(master, masterMode); })) {
        stop(StorageMessages::masterUnreadable());
    } else {
        open();
    }
}

void OneSQL::open() {
    const auto backupTime = files_.modificationTime(backup_), liveTime = files_.modificationTime(live_);
    const bool backupIsCurrent = backupTime && liveTime && *liveTime <= *backupTime;
    int code = openLive();
    if (code != 0 && backupIsCurrent && restoreBackup()) code = openLive();
    if (code == 0) {
        backUpupdFlg_ = !backupTime;
        backupEXE();
        return;
    }
    stop(StorageMessages::saveUnreadable(code, backupTime), backupTime ? StorageMessages::restoreButton : "",
         [this] { stop(restoreBackup() ? StorageMessages::restored : StorageMessages::notRestored); });
}

int OneSQL::openLive() {
    const bool existed = files_.exists(live_);
    // A file that may be read but not written opens all the same, for reading alone.
    if (!succeeds([&] { database_.emplace(live_, Database::Mode::Create); })) return kReadErrorCode;
    // A save that may not be written would fail at the player's first answer.
    if (database_->isReadOnly()) {
        database_.reset();
        return kWriteErrorCode;
    }
    // An emptied file, or another database in its place, opens as a new game, and its first backup would then
    // overwrite the player's progress.
    if (existed && !holdsProgress(live_) && holdsProgress(backup_)) {
        database_.reset();
        return kReadErrorCode;
    }
    return 0;
}

bool OneSQL::restoreBackup() {
    const auto bytes = readBackup();
    if (!bytes || !succeeds([&] { Database(backup_, Database::Mode::ReadOnly); })) return false;
    // A journal of the old file would be rolled back into the new one.
    return files_.remove(journalOf(live_)) && files_.write(live_, *bytes);
}

void OneSQL::stop(const std::string& message, const std::string& buttonLabel, std::function<void()> onPress) {
    database_.reset();
    panel_->show(message, buttonLabel, std::move(onPress));
}

MySqlLite& OneSQL::getLocal(const std::string& saveName) {
    return objects_.try_emplace(saveName, *this, saveName).first->second;
}

SaveData OneSQL::load(const std::string& table) {
    SaveData data;
    if (!database_) return data;
    try {
        database_->execute("CREATE TABLE IF NOT EXISTS " + table + kColumns);
        for (const auto& row : database_->execute("SELECT key, value, type FROM " + table)) {
            data[row[0]] = decodeValue({row[1], row[2]});
        }
    } catch (const SqlError& error) {
        stop(StorageMessages::statementFailed(error, files_.freeSpace()));
    }
    return data;
}

bool OneSQL::write(const std::string& table, const SaveData& changes) {
    if (!database_ || changes.empty()) return database_.has_value();
    try {
        database_->execute("BEGIN");
        for (const auto& [key, value] : changes) {
            if (value.isNull()) {
                database_->execute("DELETE FROM " + table + " WHERE key = :key", {{":key", key}});
                continue;
            }
            const auto stored = encodeValue(value);
            database_->execute("INSERT OR REPLACE INTO " + table + " (key,value,type) VALUES (:key,:value,:type)",
                               {{":key", key}, {":value", stored.text}, {":type", stored.type}});
        }
        database_->execute("COMMIT");
    } catch (const SqlError& error) {
        database_->rollBack();
        stop(StorageMessages::statementFailed(error, files_.freeSpace()));
        return false;
    }
    backUpupdFlg_ = true;
    return true;
}

bool OneSQL::backupEXE() {
    if (!database_ || !backUpupdFlg_) return database_.has_value();
    const Path part = backup_.string() + ".part";
    files_.remove(part);
    const bool copied = succeeds([&] {
        Database copy(part, Database::Mode::Create);
        // Nothing needs to survive a crash here: only the finished copy is put in place.
        copy.execute("PRAGMA journal_mode = OFF");
        copy.execute("PRAGMA synchronous = OFF");
        database_->copyTo(copy);
        Database(part, Database::Mode::ReadOnly);
    });
    backUpupdFlg_ = !(copied && files_.replace(part, backup_));
    files_.remove(part);
    return !backUpupdFlg_;
}

bool OneSQL::stageImport(const std::string& bytes, const std::string& savekey) {
    Database::Rows rows;
    const auto readKey = [&] {
        Database received(import_, Database::Mode::ReadOnly);
        if (!hasSaveLayout(received)) return;
        rows = received.execute("SELECT value FROM " + tableOf(AppInfo::appPrefix) + " WHERE key = 'savekey'");
    };
    if (database_ && files_.write(import_, bytes) && succeeds(readKey) && rows == Database::Rows{{savekey}})
        return true;
    discardImport();
    return false;
}

bool OneSQL::commitImport() {
    if (!database_) return false;
    database_.reset();
    imported_ = files_.replace(import_, live_);
    if (!imported_) open();
    return imported_;
}

}  // namespace kuorimo

#pragma once

#include <optional>

#include "core/Core.h"
#include "save/Database.h"
#include "save/MySqlLite.h"
#include "save/StorageErrorPanel.h"

namespace kuorimo {

/// Owns the save file and its backup. When storage fails it stops for the rest of the run behind the storage error
/// panel; the game goes on beneath it and nothing more is written.
class OneSQL {
public:
    explicit OneSQL(const Core& core);

    /// The one save object of that name, which must be a plain SQL identifier.
    MySqlLite& getLocal(const std::string& saveName);

    /// Copies the save to its backup if anything was written since; answers whether the backup is now up to date.
    bool backupEXE();
    std::optional<std::string> readBackup() const { return files_.read(backup_); }

    /// Keeps another device's save beside the live one, if it is a sound database of nothing but the game's own tables,
    /// with that transfer key in it.
    bool stageImport(const std::string& bytes, const std::string& savekey);
    void discardImport() { files_.remove(import_); }
    /// Puts the staged save in the live one's place. From then on nothing is written: the game has to be restarted.
    bool commitImport();
    bool torikomiSaikidou() const { return imported_; }

private:
    friend class MySqlLite;
    using Path = std::filesystem::path;

    SaveData load(const std::string& table);
    /// Null values are deleted.
    bool write(const std::string& table, const SaveData& changes);

    void open();
    /// Answers 0, or the code that the panel shows: 2 when the save can only be read, 1 when it cannot be read or
    /// holds no game while the backup does.
    int openLive();
    bool restoreBackup();
    void stop(const std::string& message, const std::string& buttonLabel = "", std::function<void()> onPress = {});

    const Core& core_;
    Files& files_;
    Path live_, backup_, import_;
    /// Empty once the store has stopped or been replaced by an import.
    std::optional<Database> database_;
    std::map<std::string, MySqlLite> objects_;
    std::shared_ptr<StorageErrorPanel> panel_;
    bool backUpupdFlg_ = false, imported_ = false;
};

}  // namespace kuorimo

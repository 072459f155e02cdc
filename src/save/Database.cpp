/*
 * Wraps one SQLite connection: opening checks the file, execute runs SQL and returns rows as text,
 * and copyTo clones the database into another connection. Prepared statements are cached by their
 * SQL text and destroyed before the connection, which SQLite would otherwise refuse to close.
 */
#include "save/Database.h"

namespace kuorimo {
namespace {

// Another program reading the save, such as a backup tool, may hold it for a moment.
constexpr int kBusyWaitMs = 2000;

}  // namespace

Database::Database(const std::filesystem::path& file, Mode mode) {
    sqlite3* opened = nullptr;
    const int flags = mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails; it holds the error text and
    // still has to be closed.
    connection_.reset(opened);
    if (result != SQLITE_OK) throw lastError();
    sqlite3_busy_timeout(opened, kBusyWaitMs);
    if (execute("PRAGMA quick_check(1)") != Rows{{"ok"}}) throw SqlError(SQLITE_CORRUPT, "the database is damaged");
}

Database::Rows Database::execute(const std::string& sql, const std::map<std::string, std::string>& parameters) {
    auto& prepared = statements_[sql];
    if (sqlite3_stmt* fresh = nullptr; !prepared) {
        if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &fresh, nullptr) != SQLITE_OK) throw lastError();
        prepared.reset(fresh);
    }
    sqlite3_stmt* statement = prepared.get();
    for (const auto& [name, text] : parameters) {
        // SQLITE_TRANSIENT has SQLite copy the text. Bindings outlast the reset below, so callers
        // pass each parameter every time.
        sqlite3_bind_text64(statement, sqlite3_bind_parameter_index(statement, name.c_str()), text.data(), text.size(),
                            SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    Rows rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text != nullptr ? text : "");
        }
    }
    // Resetting reports how the last step ended.
    if (sqlite3_reset(statement) != SQLITE_OK) throw lastError();
    return rows;
}

void Database::rollBack() {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::copyTo(Database& target) {
    sqlite3_backup* backup = sqlite3_backup_init(target.connection_.get(), "main", connection_.get(), "main");
    if (backup == nullptr) throw target.lastError();
    const int copied = sqlite3_backup_step(backup, -1);
    // Finishing comes first because it also frees the backup. It does not report a step that met a
    // lock, hence the second check.
    if (sqlite3_backup_finish(backup) != SQLITE_OK || copied != SQLITE_DONE) throw SqlError(copied, "the copy failed");
}

SqlError Database::lastError() const {
    // The extended code tells SQLITE_IOERR_WRITE, which isStorageFull looks for, from other I/O
    // errors.
    return {sqlite3_extended_errcode(connection_.get()), sqlite3_errmsg(connection_.get())};
}

}  // namespace kuorimo

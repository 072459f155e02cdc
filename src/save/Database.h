#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kuorimo {

/// What SQLite said when it refused something.
struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    bool isStorageFull() const { return code == SQLITE_FULL || code == SQLITE_IOERR_WRITE; }
    int code;
};

/// One connection to an SQLite file. Every failure is thrown as an `SqlError`.
class Database {
public:
    enum class Mode { ReadOnly, Create };
    using Rows = std::vector<std::vector<std::string>>;

    /// SQLite would open any file; this also reads it through, and throws unless it is a sound database.
    Database(const std::filesystem::path& file, Mode mode);

    /// A statement is prepared once. Parameters are bound by name, such as ":key".
    Rows execute(const std::string& sql, const std::map<std::string, std::string>& parameters = {});
    /// Undoes the open transaction, if there still is one.
    void rollBack();
    void copyTo(Database& target);
    /// SQLite opens a file that it may not write for reading alone, and says so only here.
    bool isReadOnly() const { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

private:
    struct Close {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    SqlError lastError() const;

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace kuorimo

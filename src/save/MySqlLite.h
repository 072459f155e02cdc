#pragma once

#include "save/SaveValue.h"

namespace kuorimo {

class OneSQL;

/// The table that keeps a save object.
inline std::string tableOf(const std::string& saveName) {
    return "etc_data_" + saveName;
}

/// A save object: a map of keys to values, kept in one table. Nothing reaches the file until `flush`.
class MySqlLite {
public:
    MySqlLite(OneSQL& engine, const std::string& saveName);

    /// Only setting a key to null deletes its row; erasing it from the map does not.
    SaveData data;

    /// Null when the key is missing.
    const SaveValue& get(const std::string& key) const;
    /// Writes what changed in one transaction, and answers whether that was committed.
    bool flush();

private:
    OneSQL& engine_;
    std::string table_;
    SaveData dataLast_;
};

}  // namespace kuorimo

/*
 * Holds a save table in memory beside dataLast_, the last committed state, and compares the two to
 * find what to write.
 */
#include "save/MySqlLite.h"

#include "save/OneSQL.h"
#include "save/SaveCodec.h"

namespace kuorimo {

MySqlLite::MySqlLite(OneSQL& engine, const std::string& saveName) : engine_(engine), table_(tableOf(saveName)) {
    data = dataLast_ = engine_.load(table_);
}

const SaveValue& MySqlLite::get(const std::string& key) const {
    static const SaveValue null;
    const auto found = data.find(key);
    return found != data.end() ? found->second : null;
}

bool MySqlLite::flush() {
    SaveData changes;
    for (auto& [key, value] : data) {
        blankUnwritable(value);
        // A null is always passed on, so that its row is deleted.
        if (value.isNull() || !value.looselyEquals(dataLast_[key])) changes[key] = value;
    }
    if (!engine_.write(table_, changes)) return false;
    // Waits for the commit, so a failed write still counts as unsaved.
    for (auto& [key, value] : changes) dataLast_[key] = std::move(value);
    return true;
}

}  // namespace kuorimo

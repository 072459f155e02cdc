/*
 * Moves values from old save keys to their System names in numbered batches. System.MigrationNo
 * holds how many batches have run, so a save at 0 starts with doBatch000 and one at 1 skips it.
 */
#include "save/Migration.h"

#include <array>
#include <utility>

namespace kuorimo {
namespace {

/// Answers an older key's value and marks the key for deletion.
SaveValue take(SaveData& data, const std::string& key, const SaveValue& fallback) {
    // The key stays with a null value, because erasing it would leave its row in the file.
    return data.contains(key) ? std::exchange(data[key], {}) : fallback;
}

void doBatch000(SaveData& data) {
    // The inner take runs first, so both old keys are cleared; System.LastAppData wins when both
    // exist.
    data["System.LastLaunch"] = take(data, "System.LastAppData", take(data, "lastAppData", 0));
    data["System.EventUserKubun"] = take(data, "event_user_kubun", 0);
    data["System.HvPushFlg"] = take(data, "pushFlg", 0).looselyEquals(1);
    data["System.NoAds"] = take(data, "noad", 0).looselyEquals(1);
    data["System.ZKUserId"] = take(data, "system_zk_user_id", "");
    data["System.RefundCount"] = take(data, "system_refund_count", 0);
}

constexpr std::array kBatches{doBatch000};

}  // namespace

void Migration::migrate(SaveData& data) {
    SaveValue& applied = data["System.MigrationNo"];
    for (int batch = std::max(applied.toInt(), 0); batch < std::ssize(kBatches); ++batch) {
        kBatches[batch](data);
        applied = batch + 1;
    }
}

}  // namespace kuorimo

/*
 * Splits a status text into named fields at construction and turns the revenue into a number only
 * when asked.
 */
#include "ads/mediation/MaxEvent.h"

#include "core/Str.h"
#include "save/SaveValue.h"

namespace kuorimo {

MaxEvent::MaxEvent(std::string code, const std::string& level) : type(std::move(code)) {
    const std::pair<const char*, std::string&> fields[] = {
        {"AdUnitID:", adUnitID},        {"AdNetworkName:", adNetworkName},
        {"Placement:", placement},      {"CreativeId:", creativeId},
        {"DspName:", dspName},          {"AdFormat:", adFormat},
        {"Revenue:", revenueText},      {"ErrorCode:", errorCode},
        {"ErrorMessage:", errorMessage}};
    for (const auto& item : Str::split(level, ',')) {
        for (const auto& [key, field] : fields) {
            // Trimming drops the space after a comma: "AdUnitID:a, Revenue:0.5" gives "a" and
            // "0.5". A field whose key never appears stays empty.
            if (Str::contains(item, key)) field = Str::replaceFirst(Utility::trim(item), key, "");
        }
    }
}

double MaxEvent::revenue() const {
    return SaveValue(revenueText).toNumber();
}

}  // namespace kuorimo

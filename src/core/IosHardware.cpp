/*
 * Maps the hardware identifier that iOS reports to a model name and the kind of cutout in its
 * screen. The knowledge sits in one constant table, which find() scans from top to bottom,
 * splitting each row's identifiers as it goes. Device's constructor feeds it the identifier found
 * in the OS text and derives its notch and island flags from the result.
 */
#include "core/IosHardware.h"

#include <algorithm>

#include "core/Str.h"

namespace kuorimo {
namespace {

using enum IosHardware::Cutout;

// A row holds the model, its identifiers and its cutout. Where the third value is left out, the
// member's default applies, so those rows have Cutout::None. Separate identifiers with exactly one
// space: a doubled or trailing space would produce an empty piece, and an empty identifier would
// then match that row. The fields are views of string literals, so they stay valid for the whole
// run, also in the copies that find() returns.
constexpr IosHardware kModels[] = {
    {"iphone_16_pro_max", "iPhone17,4", DynamicIsland},
    {"iphone_16_pro", "iPhone17,3", DynamicIsland},
    {"iphone_16_plus", "iPhone17,2", DynamicIsland},
    {"iphone_16", "iPhone17,1", DynamicIsland},
    {"iphone_15_pro_max", "iPhone16,2", DynamicIsland},
    {"iphone_15_pro", "iPhone16,1", DynamicIsland},
    {"iphone_15_plus", "iPhone15,5", DynamicIsland},
    {"iphone_15", "iPhone15,4", DynamicIsland},
    {"iphone_14_pro_max", "iPhone15,3", DynamicIsland},
    {"iphone_14_pro", "iPhone15,2", DynamicIsland},
    {"iphone_14_plus", "iPhone14,8", Notch},
    {"iphone_14", "iPhone14,7", Notch},
    {"iphone_se_3rd", "iPhone14,6"},
    {"iphone_13_pro_max", "iPhone14,3", Notch},
    {"iphone_13_pro", "iPhone14,2", Notch},
    {"iphone_13_mini", "iPhone14,4", Notch},
    {"iphone_13", "iPhone14,5", Notch},
    {"iphone_12_pro_max", "iPhone13,4", Notch},
    {"iphone_12_pro", "iPhone13,3", Notch},
    {"iphone_12_mini", "iPhone13,1", Notch},
    {"iphone_12", "iPhone13,2", Notch},
    {"iphone_se_2nd", "iPhone12,8"},
    {"iphone_11_pro_max", "iPhone12,5", Notch},
    {"iphone_11_pro", "iPhone12,3", Notch},
    {"iphone_11", "iPhone12,1", Notch},
    {"iphone_xr", "iPhone11,8", Notch},
    {"iphone_xs_max", "iPhone11,6 iPhone11,4", Notch},
    {"iphone_xs", "iPhone11,2", Notch},
    {"iphone_x", "iPhone10,6 iPhone10,3", Notch},
    {"iphone_8_plus", "iPhone10,5 iPhone10,2"},
    {"iphone_8", "iPhone10,4 iPhone10,1"},
    {"iphone_7_plus", "iPhone9,4 iPhone9,2"},
    {"iphone_7", "iPhone9,3 iPhone9,1"},
    {"iphone_se", "iPhone8,4"},
    {"iphone_6s_plus", "iPhone8,2"},
    {"iphone_6s", "iPhone8,1"},
    {"iphone_6_plus", "iPhone7,1"},
    {"iphone_6", "iPhone7,2"},
    {"iphone_5s", "iPhone6,2 iPhone6,1"},
    {"iphone_5c", "iPhone5,4 iPhone5,3"},
    {"iphone_5", "iPhone5,2 iPhone5,1"},
    {"iphone_4s", "iPhone4,1"},
    {"iphone_4", "iPhone3,3 iPhone3,2 iPhone3,1"},
    {"iphone_3gs", "iPhone2,1"},
    {"iphone_3g", "iPhone1,2"},
    {"ipad_pro_12.9_6th", "iPad14,6 iPad14,5"},
    {"ipad_pro_12.9_5th", "iPad13,11 iPad13,10 iPad13,9 iPad13,8"},
    {"ipad_pro_12.9_4th", "iPad8,12 iPad8,11"},
    {"ipad_pro_12.9_3rd", "iPad8,8 iPad8,7 iPad8,6 iPad8,5"},
    {"ipad_pro_12.9_2nd", "iPad7,2 iPad7,1"},
    {"ipad_pro_12.9_1st", "iPad6,8 iPad6,7"},
    {"ipad_pro_11_4th", "iPad14,4 iPad14,3"},
    {"ipad_pro_11_3rd", "iPad13,7 iPad13,6 iPad13,5 iPad13,4"},
    {"ipad_pro_11_2nd", "iPad8,10 iPad8,9"},
    {"ipad_pro_11_1st", "iPad8,4 iPad8,3 iPad8,2 iPad8,1"},
    {"ipad_pro_10.5_1st", "iPad7,4 iPad7,3"},
    {"ipad_pro_9.7_1st", "iPad6,4 iPad6,3"},
    {"ipad_mini_6th", "iPad14,2 iPad14,1"},
    {"ipad_mini_5th", "iPad11,2 iPad11,1"},
    {"ipad_mini_4", "iPad5,2 iPad5,1"},
    {"ipad_mini_3", "iPad4,9 iPad4,8 iPad4,7"},
    {"ipad_mini_2nd", "iPad4,6 iPad4,5 iPad4,4"},
    {"ipad_mini_1st", "iPad2,7 iPad2,6 iPad2,5"},
    {"ipad_air_5th", "iPad13,17 iPad13,16"},
    {"ipad_air_4th", "iPad13,2 iPad13,1"},
    {"ipad_air_3rd", "iPad11,4 iPad11,3"},
    {"ipad_air_2", "iPad5,4 iPad5,3"},
    {"ipad_air_1st", "iPad4,3 iPad4,2 iPad4,1"},
    {"ipad_10th", "iPad13,19 iPad13,18"},
    {"ipad_9th", "iPad12,2 iPad12,1"},
    {"ipad_8th", "iPad11,7 iPad11,6"},
    {"ipad_7th", "iPad7,12 iPad7,11"},
    {"ipad_6th", "iPad7,6 iPad7,5"},
    {"ipad_5th", "iPad6,12 iPad6,11"},
    {"ipad_4th", "iPad3,6 iPad3,5 iPad3,4"},
    {"ipad_3rd", "iPad3,3 iPad3,2 iPad3,1"},
    {"ipad_2", "iPad2,4 iPad2,3 iPad2,2 iPad2,1"},
    {"ipad_1st", "iPad1,1"},
};

}  // namespace

// Returns the first row that lists the identifier, so a duplicate further down would never be
// reached. Device passes an empty string when the OS text holds no identifier; no row has an empty
// piece, so that ends in the fallback.
IosHardware IosHardware::find(std::string_view identifier) {
    for (const auto& hardware : kModels) {
        // Compares whole identifiers, because some are the beginning of others. A plain text
        // search for "iPad8,1" would already hit "iPad8,12" in the row of ipad_pro_12.9_4th
        // instead of reaching ipad_pro_11_1st.
        if (std::ranges::count(Str::split(hardware.identifiers, ' '), identifier) > 0) return hardware;
    }
    // The cutout defaults to None, so callers need no failure path, but a model with a notch or
    // island is treated as having neither until it gets a row.
    return {"unknown", ""};
}

}  // namespace kuorimo

#pragma once

#include <string_view>

#include "platform/DeviceFacts.h"

namespace kuorimo {

/// The facts that the platform reports for `--device`.
inline DeviceFacts deviceProfile(std::string_view device) {
    if (device == "iphone") {
        return {"iPhone OS 17.1 iPhone15,2", "Kuorimo iOS", 1179, 2556, {0, 177, 1179, 2277}, 460};
    }
    if (device == "android") return {"Linux 5.15", "Android Linux", 1080, 2160, {0, 36, 1080, 2088}, 420};
    // The game knows its desktop build by this word, whatever the system really is.
    return {"Windows 10", "Kuorimo desktop"};
}

}  // namespace kuorimo

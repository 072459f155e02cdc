#pragma once

#include <string>

namespace kuorimo {

/// A status event of the ad extension, such as "didLoad".
struct MaxEvent {
    /// `level` holds items of the form "Key:value", separated by commas. Nothing in it is an error.
    MaxEvent(std::string code, const std::string& level);

    /// In dollars; NaN when the extension sent something that is no number.
    double revenue() const;

    std::string type;
    std::string adUnitID, adNetworkName, placement, creativeId, dspName, adFormat, revenueText, errorCode, errorMessage;
};

}  // namespace kuorimo

#pragma once

#include <optional>
#include <string>

namespace kuorimo {

/// How things turn out on the simulated phone where the player has no say. Each takes effect from the next call on.
struct PhoneOutcomes {
    bool videoLoadFails = false;
    /// Of the banner and the rectangle ad.
    bool viewLoadFails = false;
    /// Every video is clicked as soon as it shows.
    bool videoIsClicked = false;
    /// What a video earns, in dollars, as the extension writes it.
    std::string revenue = "0.02";

    bool consentRequired = true;
    /// With one of these, that step of the consent extension fails and sends it as the event's level.
    std::optional<std::string> consentRefreshError, consentLoadError, consentFormError;

    bool identifierFails = false, pushRegistrationFails = false, shareSheetRefused = false;
};

}  // namespace kuorimo

#pragma once

#include "backends/phone/SimulatedExtensions.h"
#include "backends/phone/SimulatedServices.h"

namespace kuorimo {

/// A phone's extensions and services, so that the code for iOS and Android runs on a desktop.
class SimulatedPhone : public Handset {
public:
    using Handset::Handset;

    Phone services() {
        return {&extensions_, &tracking_, &push_, &notifications_, &shareSheet_, &analytics_, &powerAndAudio_};
    }

private:
    SimulatedExtensions extensions_{*this};
    SimulatedTracking tracking_{*this};
    SimulatedPush push_{*this};
    SimulatedNotifications notifications_{*this};
    SimulatedShareSheet shareSheet_{*this};
    SimulatedAnalytics analytics_{*this};
    SimulatedPowerAndAudio powerAndAudio_{*this};
};

}  // namespace kuorimo

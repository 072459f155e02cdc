#pragma once

#include "backends/phone/SimulatedPhone.h"
#include "drive/Inspect.h"
#include "save/OneSQL.h"
#include "support/Rig.h"

namespace kuorimo::test {

/// A rig with a simulated phone and a save.
struct PhoneRig : Rig {
    explicit PhoneRig(std::string_view deviceName = "iphone") : Rig(deviceName) { platform.phone = phone.services(); }

    bool shows(const std::string& name) { return findTapPoint(runtime, name).has_value(); }

    SimulatedPhone phone{runtime, files, facts};
    OneSQL store{core};
    MySqlLite& so = store.getLocal(AppInfo::appPrefix);
};

}  // namespace kuorimo::test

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
    /// Where the last showing object of that name lies on the stage.
    std::optional<Rect> boxOf(const std::string& name) {
        std::optional<Rect> box;
        forEachShowing(runtime.screen(), [&](DisplayObject& object) {
            if (object.name == name) box = object.stageBounds();
        });
        return box;
    }
    /// The API server offers every kind of ad unit, on both phones.
    void offerEveryAdUnit() {
        http.answer("get_max.php", "max_re_ios=r&max_in_ios=i&max_ban_ios=b&max_rec_ios=m&max_re_and=r&max_rec_and=m");
    }

    SimulatedPhone phone{runtime, files, facts};
    OneSQL store{core};
    MySqlLite& so = store.getLocal(AppInfo::appPrefix);
};

}  // namespace kuorimo::test

/*
 * Keeps the settings as 0 or 1 in a save object and fills in starting values once, marked by
 * "ini"; these stay in memory until the next flush.
 */
#include "save/MySystem.h"

namespace kuorimo {

MySystem::MySystem(OneSQL& store) : so_(store.getLocal(std::string("system_") + AppInfo::appPrefix)) {
    if (so_.get("ini").toInt() != 0) return;
    so_.data["ini"] = 1;
    for (const char* key : {"lastTime", "video_lastView", "rev_yudoFlg"}) so_.data[key] = 0;
}

void MySystem::yudoEnd() {
    set("rev_yudoFlg", true);
    _save();
}

void MySystem::set(const std::string& key, bool on) {
    so_.data[key] = on ? 1 : 0;
    isMustSave_ = true;
}

}  // namespace kuorimo

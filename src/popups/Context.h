#pragma once

#include "ads/AdManager.h"
#include "core/Events.h"
#include "save/SaveTransfer.h"
#include "services/SysUtil.h"
#include "sound/SoundMaster.h"
#include "story/Pro.h"
#include "widgets/BitmapDataMaster.h"
#include "widgets/MyClickManager.h"

namespace kuorimo {

/// The services that scenes, pop-ups and chapter pictures work with. They all outlive them.
struct Context : Core {
    /// The main save object.
    MySqlLite& so;
    SaveTransfer& transfer;
    StatusManager& savedata;
    Pro& pro;
    SoundMaster& sound;
    MyClickManager& clicks;
    BitmapDataMaster& bitmaps;
    AdManager& ads;
    SysUtil& sys;
    PopRequests& requests;
};

}  // namespace kuorimo

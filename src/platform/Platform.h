#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Phone.h"
#include "platform/ServerSettings.h"
#include "platform/System.h"
#include "platform/WebView.h"

namespace kuorimo {

/// Everything that the game needs of a machine, besides the runtime. It all outlives the game.
struct Platform {
    const Clock& clock;
    Files& files;
    Http& http;
    Browser& browser;
    Clipboard& clipboard;
    Audio& audio;
    WebViews& webViews;
    Phone phone;
    const DeviceFacts& device;
    const ServerSettings& servers;
};

}  // namespace kuorimo

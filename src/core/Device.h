#pragma once

#include <string>

#include "core/RunState.h"
#include "platform/DeviceFacts.h"

namespace kuorimo {

/// How the stage lies on the screen.
struct DisplayInfo {
    /// Pixels per stage unit.
    double screenScale = 1;
    /// In stage units.
    Rect safeArea;
    /// How far the safe area reaches beyond the stage's top and bottom, at most 150.
    double adjustTop = 0, adjustBottom = 0;
};

/// What kind of device the game runs on, worked out from the platform's texts.
struct Device {
    explicit Device(const DeviceFacts& facts);

    /// The platform as the servers name it.
    const char* osName() const { return isIos ? "ios" : isAndroid ? "android" : "other"; }

    bool isIos = false, isAndroid = false, isIpad = false;
    /// The desktop build, on any desktop system.
    bool isWindows = false;
    std::string osVersion = "-1";
    /// The model's name; empty off iOS.
    std::string hardware;
    bool hasNotch = false, hasDynamicIsland = false;
    DisplayInfo display;
};

DisplayMetrics measureDisplay(const DeviceFacts& facts);

}  // namespace kuorimo

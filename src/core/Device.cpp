/*
 * Turns the platform's raw facts into the device's kind, OS version, model and stage geometry. The
 * Device constructor sets the platform flags first, since the version, the model lookup and
 * measureSafeArea() all depend on them. measureDisplay() separately works out the visible area and
 * builds a temporary Device just to learn whether it runs on a desktop.
 */
#include "core/Device.h"

#include "core/IosHardware.h"
#include "core/Str.h"

namespace kuorimo {
namespace {

constexpr double kWidth = AppInfo::stageWidth, kHeight = AppInfo::stageHeight;
constexpr double kMostAdjustment = 150;

using Str::contains;

/// The first "iPhone15,2" or the like in the OS text.
std::string machineIdentifier(const std::string& os, const std::string& family) {
    // The family name may also stand before the model: in "iPhone OS 17.1 iPhone15,2" the first
    // match yields "iPhone", which has no comma, so the search goes on to the second.
    for (size_t at = os.find(family); at != std::string::npos; at = os.find(family, at + 1)) {
        auto candidate = os.substr(at, os.find_first_not_of("0123456789,", at + family.size()) - at);
        if (contains(candidate, ",")) return candidate;
    }
    return "";
}

// Expresses the safe area in stage units, with y counted from the top of a vertically centred
// stage. On iOS, a 640 x 1400 screen has scale 1; a safe area at y 100 with height 1200 gets y =
// 100 - (1400 - 1120) / 2 = -40 and bottom 1160, so both adjustments are 40. They turn negative
// where the safe area ends inside the stage.
DisplayInfo measureSafeArea(const Device& device, const DeviceFacts& facts) {
    const double scale = device.isWindows ? facts.screenWidth / kWidth
                                          : std::min(facts.screenWidth / kWidth, facts.screenHeight / kHeight);
    Rect safe{0, 0, kWidth, kHeight};
    if (device.isIos || device.isAndroid) {
        safe = {0, 0, facts.safeArea.width / scale, facts.safeArea.height / scale};
        safe.y = device.isAndroid ? (kHeight - safe.height) / 2
                                  : facts.safeArea.y / scale - (facts.screenHeight / scale - kHeight) / 2;
    }
    return {scale, safe, std::min(-safe.y, kMostAdjustment), std::min(safe.bottom() - kHeight, kMostAdjustment)};
}

}  // namespace

Device::Device(const DeviceFacts& facts) {
    isIos = contains(facts.manufacturer, "iOS");
    isIpad = isIos && contains(facts.os, "iPadOS");
    isAndroid = !isIos && contains(facts.manufacturer, "Android");
    isWindows = !isIos && !isAndroid && contains(facts.os, "Windows");
    if (isIos || isWindows) {
        auto words = Str::split(facts.os, ' ');
        // Guarantees that indices 1 and 2 exist even for a short text. The version is word 2 in
        // "iPhone OS 17.1" but word 1 in "iPadOS 17.1" and "Windows 11".
        words.resize(3);
        osVersion = words[isIos && !isIpad ? 2 : 1];
    }
    if (isIos) {
        const auto model = IosHardware::find(machineIdentifier(facts.os, isIpad ? "iPad" : "iPhone"));
        hardware = model.model;
        hasNotch = model.cutout != IosHardware::Cutout::None;
        hasDynamicIsland = model.cutout == IosHardware::Cutout::DynamicIsland;
    }
    // Must come last, because it reads the platform flags of this object.
    display = measureSafeArea(*this, facts);
}

// Widens or heightens the stage to the screen's proportions, in whole units. A 1170 x 2532 phone
// gets width 640 and height 640 * 2532 / 1170 = 1385, capped to 1270, and scale 1170 / 640. A
// desktop uses the stage size and so gets scale 1. Both screen sides must be nonzero, as each
// serves as a divisor.
DisplayMetrics measureDisplay(const DeviceFacts& facts) {
    const bool desktop = Device(facts).isWindows;
    const int x = desktop ? AppInfo::stageWidth : facts.screenWidth;
    const int y = desktop ? AppInfo::stageHeight : facts.screenHeight;
    DisplayMetrics metrics;
    metrics.STAGE_WIDTH = facts.screenWidth;
    metrics.STAGE_HEIGHT = facts.screenHeight;
    metrics.screenResolutionX = x;
    metrics.screenResolutionY = y;
    metrics.displayWidth = metrics.originalDisplayWidth = std::max(AppInfo::stageWidth, AppInfo::stageHeight * x / y);
    metrics.originalDisplayHeight = std::max(AppInfo::stageHeight, AppInfo::stageWidth * y / x);
    metrics.displayHeight = std::min(metrics.originalDisplayHeight, AppInfo::displayHeightMax);
    metrics.screenScale = metrics.displayWidth > metrics.displayHeight
                              ? metrics.screenResolutionY / metrics.displayHeight
                              : metrics.screenResolutionX / metrics.displayWidth;
    return metrics;
}

}  // namespace kuorimo

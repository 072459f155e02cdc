#pragma once

#include <string>

#include "platform/Geometry.h"

namespace kuorimo {

/// What the machine says about itself.
struct DeviceFacts {
    std::string os;
    std::string manufacturer;
    /// The screen and the part of it clear of notches and bars, in pixels.
    int screenWidth = 640, screenHeight = 1120;
    Rect safeArea{0, 0, 640, 1120};
    double dpi = 72;
};

}  // namespace kuorimo

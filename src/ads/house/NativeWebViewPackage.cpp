/*
 * Places the web view by converting stage units to screen pixels, and parks it far outside the
 * screen when it is not in use. On Android parking also hides the view, so placing it has to make
 * it visible again.
 */
#include "ads/house/NativeWebViewPackage.h"

namespace kuorimo {

void NativeWebViewPackage::setViewPort(const Rect& stage) {
    if (core_.device.isAndroid) view_->setVisible(true);
    view_->setViewPort(toPixels(stage));
}

void NativeWebViewPackage::park() {
    if (core_.device.isAndroid) view_->setVisible(false);
    view_->setViewPort({-2000, -2000, 600, 500});
}

Rect NativeWebViewPackage::toPixels(const Rect& stage) const {
    constexpr double kWidth = AppInfo::stageWidth, kHeight = AppInfo::stageHeight;
    const auto& m = core_.state.metrics;
    const auto& screen = core_.platform.device;
    const double width = screen.screenWidth, height = screen.screenHeight;
    const bool wide = m.displayWidth != AppInfo::stageWidth && m.displayHeight == AppInfo::stageHeight;
    // Scales by the side on which the stage fills the display. A screen 1280 pixels wide with a
    // displayWidth of 640 gives 2, so a stage x of 10 becomes 20 before the offsets.
    const double f = wide ? height / m.displayHeight : width / m.displayWidth;
    Rect pixels{stage.x * f, stage.y * f, stage.width * f, stage.height * f};
    if (core_.device.isAndroid) {
        pixels.x += wide ? (m.STAGE_WIDTH - kWidth * height / kHeight) / 2 : 0;
        pixels.y += wide ? 0 : (m.STAGE_HEIGHT - kHeight * width / kWidth) / 2;
        return pixels;
    }
    // Tall screens of low density sit one unit lower.
    const double nudge = height / width > 2 && screen.dpi < 400 ? f : 0;
    pixels.x += wide ? std::round((m.displayWidth - kWidth) / 2 * f) : 0;
    pixels.y +=
        (height - m.displayHeight * f) / 2 + (wide ? 0 : std::round((m.displayHeight - kHeight) / 2 * f + nudge));
    return pixels;
}

}  // namespace kuorimo

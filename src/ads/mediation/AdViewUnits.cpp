/*
 * Drives the banner and the rectangle through the mediation bridge. A rectangle request is stored,
 * so one made before start() or before loading is carried out when the load is reported. Positions
 * are converted from stage units to what the extension expects.
 */
#include "ads/mediation/AdViewUnits.h"

#include "core/Log.h"

namespace kuorimo {

void AdViewUnits::start(const std::string& bannerId, const std::string& mrecId) {
    bannerId_ = bannerId;
    mrecId_ = mrecId;
    if (!bannerId.empty()) {
        bridge_.call("CreateBanner", {bannerId, "bottom_center"});
        hideBanner();
    }
    if (!mrecId.empty()) {
        bridge_.call("CreateMRec", {mrecId});
        // A rectangle already asked for is left alone here and placed by onLoadResult().
        if (!wantedMRec_) hideMRec();
    }
}

void AdViewUnits::onLoadResult(const std::string& adUnitId, bool loaded) {
    // If both views share one id, the event cannot be told apart and is ignored.
    if (mrecId_.empty() || adUnitId != mrecId_ || adUnitId == bannerId_) return;
    mrecLoaded_ = loaded;
    if (loaded && wantedMRec_) showMRec(*wantedMRec_);
}

void AdViewUnits::showMRec(const Rect& placeholder) {
    wantedMRec_ = placeholder;
    if (mrecId_.empty()) return;
    const Point centre = toPixels(placeholder.center());
    // The width goes out as a share of the display: 320 of 640 units is 0.5.
    bridge_.call("UpdateMRecPosition", {mrecId_, placeholder.width / core_.state.metrics.displayWidth,
                                        static_cast<int>(centre.x), static_cast<int>(centre.y)});
    bridge_.call("ShowMRec", {mrecId_});
}

void AdViewUnits::hideMRec() {
    wantedMRec_.reset();
    send("hideMRec", "HideMRec", mrecId_);
}

void AdViewUnits::send(const char* caller, const char* function, const std::string& adUnitId) {
    if (adUnitId.empty()) return Log::logWarning("AppLovinMax", std::string(caller) + "() @ 利用不可");
    bridge_.call(function, {adUnitId});
}

/// Every step is cut to whole numbers, as the extension's integer arguments are.
Point AdViewUnits::toPixels(Point stage) const {
    const auto& m = core_.state.metrics;
    const auto convert = [&](double value, double stageSize, double visible, double screen, double window) {
        using std::trunc;
        // With a stage of 640, 700 visible and a scale of 2, 100.7 becomes 100, then 130, then
        // 260.
        if (core_.device.isIos) return trunc(trunc(trunc(value) + (visible - stageSize) / 2) * m.screenScale);
        // Scales first, then centers the stage on the screen and subtracts the window's margin. At
        // scale 2, with stage 640, screen 1400 and window 1300, 100.7 gives 260 and finally 210.
        const double onScreen = trunc(trunc(trunc(value) * m.screenScale) + (screen - stageSize * m.screenScale) / 2);
        return trunc(onScreen - (screen - window) / 2);
    };
    return {convert(stage.x, AppInfo::stageWidth, m.originalDisplayWidth, m.screenResolutionX, m.STAGE_WIDTH),
            convert(stage.y, AppInfo::stageHeight, m.originalDisplayHeight, m.screenResolutionY, m.STAGE_HEIGHT)};
}

}  // namespace kuorimo

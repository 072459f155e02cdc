#pragma once

#include "ads/mediation/Max.h"

namespace kuorimo {

/// The banner and the rectangle ad: two native views that load and refresh by themselves. Until the SDK has started,
/// and without a unit id, showing and hiding do nothing.
class AdViewUnits {
public:
    AdViewUnits(const Core& core, Max& bridge) : core_(core), bridge_(bridge) {}

    /// Creates both views hidden; an empty id leaves one out.
    void start(const std::string& bannerId, const std::string& mrecId);
    void onLoadResult(const std::string& adUnitId, bool loaded);
    /// How log lines name the view of that unit; null for neither.
    const char* nameOf(const std::string& adUnitId) const {
        if (adUnitId.empty()) return nullptr;
        return adUnitId == bannerId_ ? "バナー" : adUnitId == mrecId_ ? "MRec " : nullptr;
    }

    void showBanner() { send("showBanner", "ShowBanner", bannerId_); }
    void hideBanner() { send("hideBanner", "HideBanner", bannerId_); }
    bool isReadyMRec() const { return mrecLoaded_; }
    /// Over a placeholder's box in stage units. Asked too early, it appears there once it has loaded.
    void showMRec(const Rect& placeholder);
    void hideMRec();

private:
    /// Warns, under the caller's name, when the unit is not there yet.
    void send(const char* caller, const char* function, const std::string& adUnitId);
    Point toPixels(Point stage) const;

    const Core& core_;
    Max& bridge_;
    std::string bannerId_, mrecId_;
    bool mrecLoaded_ = false;
    std::optional<Rect> wantedMRec_;
};

}  // namespace kuorimo

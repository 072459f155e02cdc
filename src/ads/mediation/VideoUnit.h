#pragma once

#include "ads/AdTypes.h"
#include "ads/mediation/Max.h"
#include "core/BaseClass.h"

namespace kuorimo {

/// Keeps one kind of video loaded. A failed load is retried after 2, 4, 8 and then every 16 seconds; one that falls
/// due while the game is suspended waits for its return.
class VideoUnit : public BaseClass {
public:
    VideoUnit(const Core& core, Max& bridge, VideoAdKind kind, std::function<bool()> shouldLoad);

    /// Binds the unit, once the SDK has started, and loads the first video.
    void start(const std::string& adUnitId);
    bool is(const std::string& adUnitId) const { return !id_.empty() && id_ == adUnitId; }
    /// A no also asks for a load.
    bool isReady();
    void load();
    void show();
    void onLoadResult(bool loaded);
    void onActivate() override;

    /// The kind's name in log lines.
    const char* label() const { return kind == VideoAdKind::Rewarded ? "リワード" : "インステ"; }

    const VideoAdKind kind;

private:
    /// The extension's function for this kind: "Load" gives "LoadRewardedAd".
    std::string function(const char* verb) const {
        return verb + std::string(kind == VideoAdKind::Rewarded ? "RewardedAd" : "InterstitialAd");
    }
    void retryLoad();

    const Core& core_;
    Max& bridge_;
    std::function<bool()> shouldLoad_;
    std::string id_;
    bool loading_ = false, loadHeld_ = false;
    int retryAttempt_ = 0;
    Timer retryTimer_;
};

}  // namespace kuorimo

/*
 * Keeps a video on hand by passing load requests to the bridge and acting on the result that comes
 * back through onLoadResult. A failure leads to a timed retry, or to a held load that onActivate
 * releases.
 */
#include "ads/mediation/VideoUnit.h"

#include <fmt/format.h>

namespace kuorimo {

VideoUnit::VideoUnit(const Core& core, Max& bridge, VideoAdKind kind, std::function<bool()> shouldLoad)
    : BaseClass("AppLovinMax"), kind(kind), core_(core), bridge_(bridge), shouldLoad_(std::move(shouldLoad)) {}

void VideoUnit::start(const std::string& adUnitId) {
    id_ = adUnitId;
    if (id_.empty()) return;
    bridge_.call(function("Init"), {id_});
    load();
}

bool VideoUnit::isReady() {
    if (id_.empty()) return false;
    if (bridge_.ask(function("IsReady"))) return true;
    load();
    return false;
}

void VideoUnit::load() {
    // Callers may ask as often as they like: a load under way or a waiting retry turns the request
    // away.
    if (!shouldLoad_() || id_.empty() || bridge_.ask(function("IsReady")) || loading_ || retryTimer_.isRunning())
        return;
    loading_ = true;
    bridge_.call(function("Load"));
}

void VideoUnit::show() {
    bridge_.call(function("Show"));
}

void VideoUnit::onLoadResult(bool loaded) {
    loading_ = false;
    retryTimer_.cancel();
    if (loaded) {
        retryAttempt_ = 0;
    } else if (core_.state.chudanFlg) {
        // No attempt is counted here, so the delay does not grow while the game is suspended.
        loadHeld_ = true;
    } else {
        retryLoad();
    }
}

void VideoUnit::retryLoad() {
    // The first failure gives 1000 << 1 = 2000 ms; from the fourth on the shift stays at 4, so
    // 16000 ms.
    const int delayMs = 1000 << std::min(++retryAttempt_, 4);
    const bool rewarded = kind == VideoAdKind::Rewarded;
    logInfo(
        fmt::format("{}の読み込み再試行. (試行回数:{}, 遅延:{}ミリ秒)",
                    rewarded ? "retryLoadRewardedAd() @ リワード" : "retryLoadInterstitial() @ インタースティシャル",
                    retryAttempt_, delayMs));
    retryTimer_ = core_.runtime.timers.after(*this, delayMs, [this] {
        loadHeld_ = core_.state.chudanFlg;
        if (!loadHeld_) load();
    });
}

void VideoUnit::onActivate() {
    if (std::exchange(loadHeld_, false)) load();
}

}  // namespace kuorimo

#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace kuorimo {

/// How a request for a video ended. For a rewarded video, finished means that the reward is earned.
enum class VideoAdResult { Finished, Canceled, Failed, Timeout };
using VideoAdCallback = std::function<void(VideoAdResult)>;

enum class VideoAdKind { Interstitial, Rewarded };

/// What brought an interstitial up: idle time, a return to the game, or a scene change.
enum class InterAdType { Houchi, Chudan, SceneChange };
/// Told when an interstitial starts and ends: whether it is a video, and its trigger (none once forgotten).
using InterAdHook = std::function<void(bool isVideo, std::optional<InterAdType> type)>;

inline const char* nameOf(VideoAdResult result) {
    constexpr const char* kNames[] = {"finished", "canceled", "failed", "timeout"};
    return kNames[static_cast<int>(result)];
}

inline const char* nameOf(InterAdType type) {
    constexpr const char* kNames[] = {"Houchi", "Chudan", "SceneChange"};
    return kNames[static_cast<int>(type)];
}

}  // namespace kuorimo

#pragma once

#include <string>

#include "core/AppInfo.h"

namespace kuorimo {

/// The screen as start-up measured it.
struct DisplayMetrics {
    /// The visible area in stage units, and the same before the height was capped.
    int displayWidth = AppInfo::stageWidth, displayHeight = AppInfo::stageHeight;
    int originalDisplayWidth = AppInfo::stageWidth, originalDisplayHeight = AppInfo::stageHeight;
    /// The window and the screen in pixels.
    double STAGE_WIDTH = AppInfo::stageWidth, STAGE_HEIGHT = AppInfo::stageHeight;
    double screenResolutionX = AppInfo::stageWidth, screenResolutionY = AppInfo::stageHeight;
    /// Pixels per stage unit.
    double screenScale = 1;
};

/// What one scene leaves for the next.
struct SceneFlags {
    enum class FirstViewMode { None, LastPlayStage, Chapter };

    /// The next play goes straight to the question.
    bool RETRY_MODE = false;
    FirstViewMode firstViewMode = FirstViewMode::None;
    /// The story list is to announce a new key.
    bool NOTIFY_GET_KEY = false;
    /// No interstitial at the next scene change.
    bool INSTANT_IGNORE_INTER_AD_FLG = false;
};

/// What the whole game shares for one run. None of it is saved.
struct RunState {
    int fps = 24;
    /// The game is suspended.
    bool chudanFlg = false;
    /// Plays started since the last interstitial decision or video reward.
    int gamePlayCount = 0;
    /// The versions of the game and its runtime.
    std::string vNo, airVer = "0";
    DisplayMetrics metrics;
    SceneFlags flags;
};

}  // namespace kuorimo

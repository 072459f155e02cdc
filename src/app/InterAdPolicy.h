#pragma once

#include <cstdint>

#include "core/AppControl.h"

namespace kuorimo {

/// Whether a scene change calls for an interstitial: only on leaving a chapter, only for a player who is well into
/// the game, and the sooner the more plays there have been since the last one.
inline bool isInterAdDue(SceneId from, SceneId to, int chaptersCleared, int64_t seconds, int plays) {
    if (from != SceneId::Play || to == SceneId::Title || chaptersCleared < 8) return false;
    if (to == SceneId::Play)
        return plays >= 2 && seconds >= (plays >= 5 ? 40 : plays == 4 ? 90 : plays == 3 ? 120 : 150);
    return plays >= 1 && seconds >= (plays >= 3 ? 60 : plays == 2 ? 120 : 150);
}

}  // namespace kuorimo

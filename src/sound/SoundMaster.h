#pragma once

#include "save/MySystem.h"
#include "sound/MySoundManager.h"

namespace kuorimo {

/// The sound engine with the game's sound table in it and the player's settings applied.
class SoundMaster : public MySoundManager {
public:
    SoundMaster(const Core& core, MySqlLite& so, const MySystem& settings)
        : MySoundManager(core, so), settings_(settings) {
        for (const auto& effect : effectTable()) addSE(effect);
        for (const auto& track : musicTable()) addBGM(track);
        muteSet();
        changeMasterVol();
    }

    /// Switches music and effects on or off as the settings say.
    void muteSet() {
        setBGMOff(settings_.bgmNg());
        setSEOff(settings_.seNg());
    }

private:
    const MySystem& settings_;
};

}  // namespace kuorimo

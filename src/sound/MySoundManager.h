#pragma once

#include <map>
#include <set>

#include "save/MySqlLite.h"
#include "sound/MySound.h"

namespace kuorimo {

/// Plays one piece of music and any number of effects by name. Unknown names are ignored, and so is every request
/// to play, stop or switch while the game is suspended.
class MySoundManager : public Owner {
public:
    /// Who interrupts: sound resumes only when neither does any more.
    enum class Source { Game, System };

    MySoundManager(const Core& core, MySqlLite& so);

    void addSE(const SoundEntry& entry) { add(effects_, entry); }
    void addBGM(const SoundEntry& entry) { add(music_, entry); }

    /// Asking for the current music does not restart it.
    void playBGM(const std::string& name);
    void stopBGM();
    void playFadeBGM(const std::string& name, double milliseconds);
    void stopFadeBGM(double milliseconds);
    void playSE(const std::string& name);
    void stopSE(const std::string& name);
    void stopSEAll();

    void chudanBGM(Source source);
    void rePlayBGM(Source source);
    void chudanSEAll(Source source);
    void rePlaySEAll(Source source);

    /// The player's settings: sounds play on unheard.
    void setBGMOff(bool off) { setOff(music_, off); }
    void setSEOff(bool off) { setOff(effects_, off); }
    void mute() { setMuted(true); }
    void unMute() { setMuted(false); }
    /// The master volumes, from 0 to 1. They are saved a second after the last change.
    void setBgmVol(double volume) { setMasterVolume("bgmVol", volume); }
    void setSeVol(double volume) { setMasterVolume("seVol", volume); }
    /// Applies the saved master volumes.
    void changeMasterVol();
    /// Forgets the sounds that are not playing, interrupted ones included.
    void no_play_del_all();

    /// Empty when there is none or it is interrupted.
    std::string soundingMusic() const;
    std::vector<std::string> soundingEffects() const;

private:
    using Sounds = std::map<std::string, MySound, std::less<>>;

    bool isSuspended() const { return core_.state.chudanFlg; }
    void add(Sounds& sounds, SoundEntry entry);
    void setOff(Sounds& sounds, bool off);
    void setMuted(bool muted);
    void setMasterVolume(const std::string& key, double volume);
    void update();
    void forEachSound(const std::function<void(MySound&)>& act);

    const Core& core_;
    MySqlLite& so_;
    Sounds music_, effects_;
    std::string currentBGM_;
    std::vector<std::string> recentEffects_;
    std::set<Source> musicHolds_, effectHolds_;
    Timer delayedSave_;
};

}  // namespace kuorimo

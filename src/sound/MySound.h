#pragma once

#include <map>

#include "core/Core.h"
#include "sound/SoundTable.h"

namespace kuorimo {

/// One registered sound. It never overlaps itself: playing it again starts it over.
class MySound {
public:
    MySound(const Core& core, const SoundEntry& entry) : core_(core), entry_(entry) {}

    /// Answers whether it sounds.
    bool _play() { return start(entry_.startMs); }
    void _stop();
    /// Stops it so that `_rePlay` goes on from the same place.
    void _chudan();
    void _rePlay();

    void setVolumeOff(bool off);
    void mute(bool muted);
    void changeMasterVol(double volume);
    /// Glides between two shares of its volume over so long; a fade to silence ends with a stop.
    void fade(double from, double to, double milliseconds);
    /// Shapes its volume by straight lines between points, each a position in milliseconds and a share of the volume.
    void setEnvelope(std::map<double, double> points) { envelope_ = std::move(points); }
    /// Notes the plays that have completed since the last call, and follows the fade and the envelope.
    void update();

    bool isPlay() const { return playback_ != nullptr; }
    bool isChudan() const { return chudanPositionMs_.has_value(); }
    /// When its last play began; a repeat counts.
    double lastPlayTime() const { return lastPlayTime_; }

private:
    bool start(double fromMs);
    void countPlays();
    double gain() const;
    void applyGain();

    const Core& core_;
    SoundEntry entry_;
    std::unique_ptr<Playback> playback_;
    std::optional<double> chudanPositionMs_;
    /// The fade's points are times on the clock.
    std::map<double, double> fade_, envelope_;
    /// Plays completed in this run, and those among them by the current playback.
    int loopCount_ = 0, playbackLoops_ = 0;
    double masterVol_ = 1, lastPlayTime_ = 0;
    bool volumeOff_ = false, muted_ = false;
};

}  // namespace kuorimo

#pragma once

#include <filesystem>
#include <memory>

namespace kuorimo {

/// How a sound file is to be played.
struct PlayRequest {
    std::filesystem::path file;
    /// Where the first play begins, and where each further one does.
    double fromMs = 0, repeatFromMs = 0;
    /// Plays follow each other without a gap, which restarting from the frame tick could not give.
    int plays = 1;
    /// Linear; may exceed 1.
    double gain = 1;
};

/// A sound that plays for as long as this object lives.
class Playback {
public:
    struct Progress {
        int completedPlays = 0;
        /// Within the file.
        double positionMs = 0;
    };

    virtual ~Playback() = default;
    virtual void setGain(double gain) = 0;
    virtual Progress progress() const = 0;
};

/// The machine's sound output.
class Audio {
public:
    virtual ~Audio() = default;
    /// Null when the file cannot be played.
    virtual std::unique_ptr<Playback> play(const PlayRequest& request) = 0;
    /// Keeps the playing sounds supplied; to be called about once a frame.
    virtual void update() = 0;
};

/// Where a request stands after sounding for so long.
inline Playback::Progress progressAfter(const PlayRequest& request, double lengthMs, double soundedMs) {
    const double beyondFirst = request.fromMs + soundedMs - lengthMs, repeatMs = lengthMs - request.repeatFromMs;
    if (beyondFirst < 0) return {0, request.fromMs + soundedMs};
    if (repeatMs <= 0 || beyondFirst >= repeatMs * (request.plays - 1)) return {request.plays, lengthMs};
    const int repeats = static_cast<int>(beyondFirst / repeatMs);
    return {1 + repeats, request.repeatFromMs + beyondFirst - repeats * repeatMs};
}

}  // namespace kuorimo

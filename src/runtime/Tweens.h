#pragma once

#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "runtime/Tween.h"

namespace kuorimo {

/// A grip on a playing tween. Dropping it does not stop the tween; an empty one does nothing.
class TweenHandle {
public:
    bool isPlaying() const;
    /// Jumps to the end values, making the calls on the way.
    void skip();
    /// Leaves everything where it is.
    void stop();

private:
    friend class Tweens;
    struct Playback {
        Tween tween;
        Owner::Token owner;
        double lastMs = 0;
        bool advancing = false;
    };
    void advance(double seconds);

    std::shared_ptr<Playback> playback_;
};

/// Plays tweens against the clock.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    /// Steps of no duration at the tween's start happen within this call.
    TweenHandle play(const Owner& owner, Tween tween);
    void stopAll();

    bool isAnyPlaying() const;
    /// While `paused`, the time since the last call does not count.
    void advance(bool paused);

private:
    const Clock& clock_;
    std::vector<TweenHandle> playing_;
};

}  // namespace kuorimo

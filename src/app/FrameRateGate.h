#pragma once

#include "platform/Clock.h"

namespace kuorimo {

/// Opens once frames come at a share of the proper rate, so that a scene does not begin with a stutter. On a machine
/// that never gets there it opens after five seconds.
class FrameRateGate {
public:
    struct Demand {
        double share, seconds;
    };

    FrameRateGate(const Clock& clock, int fps, Demand demand)
        : clock_(clock),
          framesNeeded_(static_cast<int>(fps * demand.seconds) * demand.share),
          windowMs_(demand.seconds * 1000),
          startMs_(clock.elapsedMs()),
          checkMs_(startMs_) {}

    void countFrame() { ++frames_; }
    bool isOpen() const { return open_; }

    void check() {
        constexpr double kPatienceMs = 5000;
        const double now = clock_.elapsedMs();
        open_ = now - startMs_ >= kPatienceMs;
        if (open_ || frames_ < framesNeeded_) return;
        open_ = now - checkMs_ <= windowMs_;
        frames_ = 0;
        checkMs_ = now;
    }

private:
    const Clock& clock_;
    double framesNeeded_, windowMs_, startMs_, checkMs_;
    int frames_ = 0;
    bool open_ = false;
};

}  // namespace kuorimo

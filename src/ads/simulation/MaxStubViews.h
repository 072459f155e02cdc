#pragma once

#include <functional>

#include "runtime/Clip.h"
#include "runtime/Timers.h"

namespace kuorimo {

/// The simulated rectangle ad.
class MaxStubAdView : public Clip {
public:
    MaxStubAdView(Runtime& runtime, const std::string& adUnitId);
    /// Scales it to a width and centres it on a point.
    void place(double width, Point centre);
};

/// The simulated banner. It changes size and place now and then, as real ones do, so that layouts are tried with each.
class MaxStubBannerAdView : public Clip {
public:
    MaxStubBannerAdView(Runtime& runtime, const std::string& adUnitId);
    void startAutoRefresh();
    void stopAutoRefresh() { refresh_.cancel(); }

private:
    Timer refresh_;
};

/// The simulated video, whose buttons choose how it ends.
class MaxStubVideoAdView : public Clip {
public:
    enum class Ending { Closed, Watched, Failed };

    MaxStubVideoAdView(Runtime& runtime, bool rewarded, const std::string& adUnitId,
                       const std::function<void(Ending)>& onEnd);
};

}  // namespace kuorimo

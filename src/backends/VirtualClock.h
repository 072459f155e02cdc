#pragma once

#include <algorithm>

#include "platform/Clock.h"

namespace kuorimo {

/// A clock that moves only when told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t startEpochMs) : startEpochMs_(startEpochMs) {}

    double elapsedMs() const override { return elapsedMs_; }
    int64_t epochMs() const override { return startEpochMs_ + static_cast<int64_t>(elapsedMs_); }

    /// Lets time pass, stopping to update a runtime or session whenever it has something due.
    template <class Host>
    void run(Host& host, double milliseconds) {
        // Sums of 1/24 s round differently on the two sides; without the slack the last frame could be missed.
        constexpr double kSlackMs = 1e-3;
        const double end = elapsedMs_ + milliseconds;
        for (auto due = host.nextUpdateMs(); due && *due <= end + kSlackMs; due = host.nextUpdateMs()) {
            elapsedMs_ = std::max(elapsedMs_, *due);
            host.update();
        }
        elapsedMs_ = std::max(elapsedMs_, end);
        host.update();
    }

private:
    int64_t startEpochMs_;
    double elapsedMs_ = 0;
};

}  // namespace kuorimo

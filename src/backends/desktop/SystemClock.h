/*
 * Reads a steady clock for the time since construction, which changes to the system's time do not
 * disturb, and the system clock for the date.
 */
#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace kuorimo {

/// The real time.
class SystemClock : public Clock {
public:
    double elapsedMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    int64_t epochMs() const override {
        // Dividing one duration by another gives a plain count of whole milliseconds.
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace kuorimo

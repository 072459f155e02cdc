#pragma once

#include <cstdint>

namespace kuorimo {

/// The time, real or virtual.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the game started; never runs backwards.
    virtual double elapsedMs() const = 0;
    /// Milliseconds since 1970.
    virtual int64_t epochMs() const = 0;
};

}  // namespace kuorimo

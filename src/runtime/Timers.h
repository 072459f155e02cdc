#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/Clock.h"
#include "runtime/Owner.h"

namespace kuorimo {

/// A grip on a scheduled call. Dropping it does not cancel the call; an empty one does nothing.
class Timer {
public:
    bool isRunning() const;
    void cancel();

private:
    friend class Timers;
    struct Entry {
        Owner::Token owner;
        std::function<void()> call;
        double intervalMs;
    };
    std::weak_ptr<Entry> entry_;
};

/// Calls that run between frames when their time has come, also while the frame rate is 0.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Timer after(const Owner& owner, double delayMs, std::function<void()> call);
    Timer every(const Owner& owner, double intervalMs, std::function<void()> call);

    void clear() { entries_.clear(); }

    void runDue();
    std::optional<double> nextDueMs();

private:
    Timer schedule(double delayMs, Timer::Entry entry);

    const Clock& clock_;
    std::multimap<double, std::shared_ptr<Timer::Entry>> entries_;
};

}  // namespace kuorimo

/*
 * Keeps scheduled calls in a map sorted by due time, and `runDue` takes them from the front. The
 * map owns the entries and a `Timer` only watches one. An expired owner token marks an entry as
 * dead, whether its owner went away, it was cancelled or its single call was made.
 */
#include "runtime/Timers.h"

#include <algorithm>

namespace kuorimo {
namespace {

// A timer set by a timer never runs in the same pass, so that a chain of them cannot starve the frame.
constexpr double kShortestDelayMs = 1;

}  // namespace

bool Timer::isRunning() const {
    const auto entry = entry_.lock();
    return entry && !entry->owner.expired();
}

void Timer::cancel() {
    // The entry stays in the map until `runDue` or `nextDueMs` comes across it.
    if (const auto entry = entry_.lock()) entry->owner.reset();
}

Timer Timers::after(const Owner& owner, double delayMs, std::function<void()> call) {
    return schedule(delayMs, {owner.token(), std::move(call), 0});
}

Timer Timers::every(const Owner& owner, double intervalMs, std::function<void()> call) {
    // The minimum matters here, because an interval of 0 marks a timer that runs once.
    return schedule(intervalMs, {owner.token(), std::move(call), std::max(intervalMs, kShortestDelayMs)});
}

Timer Timers::schedule(double delayMs, Timer::Entry entry) {
    const double due = clock_.elapsedMs() + std::max(delayMs, kShortestDelayMs);
    Timer timer;
    timer.entry_ = entries_.emplace(due, std::make_shared<Timer::Entry>(std::move(entry)))->second;
    return timer;
}

void Timers::runDue() {
    const double now = clock_.elapsedMs();
    while (!entries_.empty() && entries_.begin()->first <= now) {
        // A copy, so that the entry outlives its removal, even if its call clears all timers.
        const auto [due, entry] = *entries_.begin();
        entries_.erase(entries_.begin());
        if (entry->owner.expired()) continue;
        if (entry->intervalMs > 0) {
            // Rescheduling before the call lets the call cancel its own timer. With due 100 and
            // interval 50, a pass at 120 gives 150 and keeps the beat; a pass at 230 gives 280,
            // and missed beats are not made up.
            const double next = due + entry->intervalMs;
            entries_.emplace(next > now ? next : now + entry->intervalMs, entry);
        } else {
            entry->owner.reset();
        }
        entry->call();
    }
}

std::optional<double> Timers::nextDueMs() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second->owner.expired(); });
    if (entries_.empty()) return std::nullopt;
    return entries_.begin()->first;
}

}  // namespace kuorimo

/*
 * Builds tweens out of functions that take the seconds passed and answer either nothing, while
 * unfinished, or the seconds left over. `progress` is the basic step behind motions, waits and
 * calls, and `serial` and `parallel` combine steps by passing time on to them. Progress is stored
 * inside the functions themselves, so a copy made before playing starts from the beginning.
 */
#include "runtime/Tween.h"

#include <array>
#include <cmath>

#include "runtime/DisplayObject.h"

namespace kuorimo {
namespace {

// Twelve frames of 1/24 s must end a tween of 0.5 s, whatever the rounding.
constexpr double kSlackSeconds = 1e-6;

// `move` goes through this table, so a new member of `Pose` has no effect until it is paired with
// a property here.
constexpr std::array kProperties{
    std::pair{&Pose::x, &DisplayObject::x},
    std::pair{&Pose::y, &DisplayObject::y},
    std::pair{&Pose::scaleX, &DisplayObject::scaleX},
    std::pair{&Pose::scaleY, &DisplayObject::scaleY},
    std::pair{&Pose::rotation, &DisplayObject::rotation},
    std::pair{&Pose::alpha, &DisplayObject::alpha},
};

}  // namespace

Tween Tween::to(DisplayObject& object, double seconds, const Pose& pose, Ease ease) {
    return move(object, seconds, pose, ease, false);
}

Tween Tween::by(DisplayObject& object, double seconds, const Pose& change, Ease ease) {
    return move(object, seconds, change, ease, true);
}

Tween Tween::fade(DisplayObject& object, double seconds, double alpha) {
    return to(object, seconds, {.alpha = alpha});
}

Tween Tween::move(DisplayObject& object, double seconds, const Pose& pose, Ease ease, bool relative) {
    auto apply = [&object, alive = object.token(), pose, relative, start = Pose{}](double share) mutable {
        // `object` is a bare reference, so the token has to be checked before it is touched.
        if (alive.expired()) return;
        for (const auto& [goal, property] : kProperties) {
            if (!(pose.*goal)) continue;
            // The start is read on the first run and kept from then on, so a step in a series
            // begins where the previous one left the object. From x 100, halfway to 20 is 60, and
            // halfway by 20 is 110.
            const double from = (start.*goal).value_or(object.*property);
            start.*goal = from;
            object.*property = std::lerp(from, *(pose.*goal) + (relative ? from : 0), share);
        }
    };
    return progress(seconds, apply, ease);
}

Tween Tween::progress(double seconds, std::function<void(double)> apply, Ease ease) {
    return Tween([=, apply = std::move(apply), elapsed = 0.0](double passed,
                                                              const Owner::Token&) mutable -> std::optional<double> {
        elapsed += passed;
        const bool finished = elapsed >= seconds - kSlackSeconds;
        // The end is given as exactly 1, without asking the ease. A duration of 0 also finishes
        // here at once, so it never reaches the division.
        apply(finished ? 1 : ease(elapsed / seconds));
        if (!finished) return std::nullopt;
        // The slack can end a step slightly early, which must not yield negative time.
        return std::max(0.0, elapsed - seconds);
    });
}

Tween Tween::wait(double seconds) {
    return progress(seconds, [](double) {});
}

Tween Tween::call(std::function<void()> function) {
    // With no duration, it runs on the first advance and passes all its time on.
    return progress(0, [function = std::move(function)](double) { function(); });
}

Tween Tween::serial(std::vector<Tween> steps) {
    return Tween([steps = std::move(steps), next = size_t{0}](double passed, const Owner::Token& alive) mutable {
        std::optional<double> left = passed;
        // Time left by one step goes to the next: steps of 0.2 s and 0.3 s given 0.25 s finish the
        // first and put 0.05 s into the second. The token is checked each round because a step may
        // stop the whole tween.
        while (left && next < steps.size() && !alive.expired()) {
            left = steps[next].advance_(*left, alive);
            if (left) ++next;
        }
        return left;
    });
}

Tween Tween::parallel(std::vector<Tween> steps) {
    return Tween([steps = std::move(steps)](double passed, const Owner::Token& alive) mutable -> std::optional<double> {
        double leastLeft = passed;
        for (auto step = steps.begin(); step != steps.end() && !alive.expired();) {
            const auto left = step->advance_(passed, alive);
            leastLeft = std::min(leastLeft, left.value_or(0));
            // Finished steps are dropped so that they are not advanced again.
            step = left ? steps.erase(step) : step + 1;
        }
        if (!steps.empty()) return std::nullopt;
        // The step that finished last decides: steps of 0.2 s and 0.3 s given 0.35 s leave 0.05 s.
        return leastLeft;
    });
}

}  // namespace kuorimo

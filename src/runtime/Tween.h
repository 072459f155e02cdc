#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/Ease.h"
#include "runtime/Owner.h"

namespace kuorimo {

class DisplayObject;

/// The properties that a tween moves; those left out stay as they are.
struct Pose {
    std::optional<double> x = {}, y = {}, scaleX = {}, scaleY = {}, rotation = {}, alpha = {};
};

/// The description of a motion over seconds. It does nothing until `Tweens::play` gets it, and can be played again.
class Tween {
public:
    /// From wherever the object is when this step begins. A step whose object is gone only passes its time.
    static Tween to(DisplayObject& object, double seconds, const Pose& pose, Ease ease = ease::linear);
    /// The same with amounts to add.
    static Tween by(DisplayObject& object, double seconds, const Pose& change, Ease ease = ease::linear);
    static Tween fade(DisplayObject& object, double seconds, double alpha);
    /// Hands the eased progress, from 0 to 1, to `apply`.
    static Tween progress(double seconds, std::function<void(double)> apply, Ease ease = ease::linear);
    static Tween wait(double seconds);
    static Tween call(std::function<void()> function);
    static Tween serial(std::vector<Tween> steps);
    static Tween parallel(std::vector<Tween> steps);

private:
    friend class TweenHandle;
    /// Takes the seconds that passed; answers those left over once it is finished. Stops short if the token expires.
    using Advance = std::function<std::optional<double>(double seconds, const Owner::Token& alive)>;

    explicit Tween(Advance advance) : advance_(std::move(advance)) {}
    static Tween move(DisplayObject& object, double seconds, const Pose& pose, Ease ease, bool relative);

    Advance advance_;
};

}  // namespace kuorimo

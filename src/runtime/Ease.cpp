/*
 * Gives the curves that turn passed time into progress, and looks them up by name. Each starts at
 * 0 for t = 0 and ends at 1 for t = 1, without clamping t.
 */
#include "runtime/Ease.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

namespace kuorimo::ease {

double linear(double t) {
    return t;
}

double hold(double t) {
    return t < 1 ? 0 : 1;
}

double quadIn(double t) {
    return t * t;
}

double quadOut(double t) {
    return t * (2 - t);
}

double quadInOut(double t) {
    // The two halves mirror each other and meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

double cubicOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

double sineInOut(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

double backOut(double t) {
    constexpr double kOvershoot = 1.70158;
    // Already past the goal halfway: t = 0.5 gives about 1.088.
    return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

Ease named(std::string_view name) {
    static const std::map<std::string_view, Ease> eases{
        {"linear", linear},       {"hold", hold},         {"quadIn", quadIn},       {"quadOut", quadOut},
        {"quadInOut", quadInOut}, {"cubicOut", cubicOut}, {"sineInOut", sineInOut}, {"backOut", backOut}};
    const auto found = eases.find(name);
    if (found == eases.end()) throw std::runtime_error("unknown ease \"" + std::string(name) + "\"");
    return found->second;
}

}  // namespace kuorimo::ease

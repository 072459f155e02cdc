#pragma once

#include <string_view>

namespace kuorimo {

/// Maps the share of a motion's time that has passed to the share of its way.
using Ease = double (*)(double);

namespace ease {

double linear(double t);
double hold(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicOut(double t);
double sineInOut(double t);
/// Overshoots a little and settles back.
double backOut(double t);

/// Throws for a name that is none of the above.
Ease named(std::string_view name);

}  // namespace ease
}  // namespace kuorimo

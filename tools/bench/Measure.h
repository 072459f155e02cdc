#pragma once

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace kuorimo {

inline void report(std::string_view what, double value, std::string_view unit) {
    fmt::print("| {} | {:.2f} {} |\n", what, value, unit);
    std::fflush(stdout);
}

inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

inline double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

/// Each of these runs in a process of its own, so that none inherits another's memory.
void measureBareWindow();
void measureRealTime();
void measurePlaythrough();

}  // namespace kuorimo

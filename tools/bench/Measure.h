#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kuorimo {

inline void report(std::string_view what, double value, std::string_view unit) {
    fmt::print("| {} | {:.2f} {} |\n", what, value, unit);
    std::fflush(stdout);
}

inline void report(std::string_view what, int count) {
    fmt::print("| {} | {} |\n", what, count);
    std::fflush(stdout);
}

/// The most memory this process has held at once since it started, or since `resetPeakMemory`.
inline double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

inline void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// A value and how many frames it stands for.
struct Sample {
    double value = 0, weight = 1;
};

inline double percentile(std::vector<Sample> samples, double share) {
    std::ranges::sort(samples, {}, &Sample::value);
    double total = 0;
    for (const auto& sample : samples) total += sample.weight;
    double below = 0;
    for (const auto& sample : samples) {
        if ((below += sample.weight) >= share * total) return sample.value;
    }
    return samples.empty() ? 0 : samples.back().value;
}

/// The measures, each meant for a fresh process.
void measurePackage();
void measureBareWindow();
void measureRealTime();
void measurePlaythrough();

}  // namespace kuorimo

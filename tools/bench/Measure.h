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

/// Counts durations in bins of a hundredth of a millisecond. It takes the same memory after a hundred thousand
/// frames as after one: a list of every frame's time would itself raise the peak memory that the playthrough measures.
class Histogram {
public:
    /// `weight` is how many frames the value stands for.
    void add(double ms, double weight = 1) {
        counts_[std::min(static_cast<size_t>(std::max(ms, 0.0) / kBinMs), counts_.size() - 1)] += weight;
        total_ += weight;
    }

    /// The upper edge of the bin below which `share` of the frames fall; values beyond the last bin count as in it.
    double percentile(double share) const {
        double below = 0;
        for (size_t bin = 0; bin < counts_.size(); ++bin) {
            if (total_ > 0 && (below += counts_[bin]) >= share * total_) return (bin + 1) * kBinMs;
        }
        return 0;
    }

private:
    static constexpr double kBinMs = 0.01;
    std::vector<double> counts_ = std::vector<double>(20'000);
    double total_ = 0;
};

/// The measures, each meant for a fresh process.
void measurePackage();
void measureBareWindow();
void measureRealTime();
void measurePlaythrough();

}  // namespace kuorimo

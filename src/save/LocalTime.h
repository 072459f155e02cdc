/*
 * Turns epoch milliseconds into calendar fields in the device's time zone, dropping the fraction
 * of a second, so that a date label changes at local midnight.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace kuorimo {

inline std::tm localTime(int64_t epochMs) {
    const std::time_t seconds = epochMs / 1000;
    std::tm time{};
    localtime_r(&seconds, &time);
    return time;
}

/// The local date as "2024-03-07".
inline std::string dateLabel(int64_t epochMs) {
    const auto time = localTime(epochMs);
    return fmt::format("{}-{:02}-{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

}  // namespace kuorimo

#pragma once

#include <cstdio>
#include <cstdlib>

namespace kuorimo::test {

/// How many times its short length a fault test runs: KUORIMO_FAULT_SCALE, or 1. Anything but a whole number of at
/// least 1 stops the test, rather than letting it run nothing and pass.
inline int faultScale() {
    const char* scale = std::getenv("KUORIMO_FAULT_SCALE");
    if (scale == nullptr) return 1;
    char* end = nullptr;
    const long times = std::strtol(scale, &end, 10);
    if (end == scale || *end != '\0' || times < 1 || times > 1'000'000) {
        std::fputs("KUORIMO_FAULT_SCALE must be a whole number from 1 to a million\n", stderr);
        std::abort();
    }
    return static_cast<int>(times);
}

}  // namespace kuorimo::test

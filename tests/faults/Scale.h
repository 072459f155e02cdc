#pragma once

#include <cstdlib>

namespace kuorimo::test {

/// How many times its short length a fault test runs: KUORIMO_FAULT_SCALE, or 1.
inline int faultScale() {
    const char* scale = std::getenv("KUORIMO_FAULT_SCALE");
    return scale != nullptr ? std::atoi(scale) : 1;
}

}  // namespace kuorimo::test

#pragma once

#include <random>

namespace kuorimo::Random {

/// From `least` to `most`, both included. The game draws from the runtime's generator, so a seed repeats a run.
template <class Integer>
Integer range(std::mt19937& generator, Integer least, Integer most) {
    return std::uniform_int_distribution<Integer>(least, most)(generator);
}

}  // namespace kuorimo::Random

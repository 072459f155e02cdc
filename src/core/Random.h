#pragma once

#include <random>
#include <string>
#include <string_view>

namespace kuorimo {

/// Uniform draws. The game uses the runtime's generator, so that a seed repeats a run.
namespace Random {

/// From `least` to `most`, both included.
template <class Integer>
Integer range(auto& generator, Integer least, Integer most) {
    return std::uniform_int_distribution<Integer>(least, most)(generator);
}

std::string text(auto& generator, std::string_view alphabet, size_t length) {
    std::string drawn;
    while (drawn.size() < length) drawn += alphabet[range<size_t>(generator, 0, alphabet.size() - 1)];
    return drawn;
}

}  // namespace Random

}  // namespace kuorimo

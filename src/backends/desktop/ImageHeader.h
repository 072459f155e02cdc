#pragma once

#include <optional>
#include <string_view>

namespace kuorimo {

/// What an image file from the web declares before its pixels, so that one too large can be refused before it is
/// decoded, whatever its file size.
struct ImageHeader {
    enum class Kind { Png, Gif, Jpeg, Bmp, Webp, Svg };

    Kind kind = Kind::Png;
    double width = 0, height = 0;
};

/// None for a kind that is not read here, or for a header that would lead its decoder to another picture than the
/// one it describes. The decoder of the kind found must be the one used: the general one guesses the kind anew.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

}  // namespace kuorimo

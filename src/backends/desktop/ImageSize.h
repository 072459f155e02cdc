#pragma once

#include <optional>
#include <string_view>

namespace kuorimo {

struct ImageSize {
    double width = 0, height = 0;
};

/// The size that an image file from the web declares before its pixels, so that one too large can be refused
/// before decoding it, whatever its file size. PNG, JPEG, GIF, BMP, WebP and SVG are read; any other kind has none.
std::optional<ImageSize> declaredImageSize(std::string_view bytes);

}  // namespace kuorimo

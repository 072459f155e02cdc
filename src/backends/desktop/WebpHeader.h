#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace kuorimo {

/// What the first bytes of a WebP file tell without decoding it: its size, and what its transparency costs to decode.
struct WebpHeader {
    int width = 0, height = 0;
    bool alpha = false;
    /// Transparency kept as indices into a palette, which the decoder expands at one byte a pixel. Any other it first
    /// expands at four bytes a pixel, for the whole picture.
    bool palettedAlpha = false;

    int64_t pixels() const { return int64_t{width} * height; }
    /// The most memory the decoder holds beside the decoded picture, in pixels of four bytes.
    int64_t decoderPixels() const;
};

/// A size of none when the bytes do not start a WebP file.
WebpHeader parseWebpHeader(std::span<const uint8_t> bytes);
/// A size of none when the file cannot be read or is no WebP file, and its decoding will say why.
WebpHeader readWebpHeader(const std::filesystem::path& file);

}  // namespace kuorimo

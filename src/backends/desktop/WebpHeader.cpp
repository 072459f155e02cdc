#include "backends/desktop/WebpHeader.h"

#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace kuorimo {
namespace {

/// Whether the chunks after the file's first twelve bytes hold transparency that is compressed (method 1, in the low
/// two bits of its first byte) and whose first transform (present when bit 0 of the next byte is set) turns values
/// into indices into a palette (3, in bits 1 and 2). False when that chunk lies beyond `bytes`, which counts the most.
bool hasPalettedAlpha(std::span<const uint8_t> bytes) {
    constexpr size_t kFirstChunk = 12, kChunkHeader = 8;
    for (size_t at = kFirstChunk; at + kChunkHeader + 2 <= bytes.size();) {
        const auto chunk = bytes.subspan(at);
        const uint32_t size = chunk[4] | chunk[5] << 8 | chunk[6] << 16 | uint32_t{chunk[7]} << 24;
        if (std::ranges::equal(chunk.first(4), std::string_view("ALPH"))) {
            return (chunk[8] & 3) == 1 && (chunk[9] & 1) == 1 && (chunk[9] >> 1 & 3) == 3;
        }
        // Chunks are padded to an even size.
        at += kChunkHeader + size + (size & 1);
    }
    return false;
}

}  // namespace

int64_t WebpHeader::decoderPixels() const {
    // Measured on the game's pictures: little for an opaque one, up to three bytes a pixel for transparency kept as
    // palette indices, and up to six for any other.
    if (!alpha) return 0;
    return palettedAlpha ? pixels() * 3 / 4 : pixels() * 3 / 2;
}

WebpHeader parseWebpHeader(std::span<const uint8_t> bytes) {
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) return {};
    return {features.width, features.height, features.has_alpha != 0, hasPalettedAlpha(bytes)};
}

WebpHeader readWebpHeader(const std::filesystem::path& file) {
    // Enough for the header of each kind of WebP file, and for the start of the transparency in the game's own.
    std::array<uint8_t, 64> bytes{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    return parseWebpHeader(std::span(bytes).first(static_cast<size_t>(in.gcount())));
}

}  // namespace kuorimo

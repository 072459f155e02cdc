/*
 * Builds the opening bytes of WebP files by hand and checks what the header parser makes of them:
 * size, transparency, and how much the decoder will hold beside the picture. A file is put
 * together from the inside out, with chunks made first and then set behind the extended header.
 * Chunks may claim more bytes than they bring, as they do when just the start of a file has been
 * read.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backends/desktop/WebpHeader.h"

namespace kuorimo::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Lowest byte first, as the format wants: 100'000 in four bytes becomes A0 86 01 00.
void append(Bytes& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// `size` is written as given and not compared with the payload, so a chunk can announce bytes that
// are not there. No padding is added either; a payload of odd size must bring its own.
void appendChunk(Bytes& bytes, const std::string& tag, const Bytes& payload, uint32_t size) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    append(bytes, size, 4);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
}

/// The first bytes of an extended WebP file of 100 by 50 pixels, as far as `chunks`, which stand for the rest.
Bytes extendedFile(bool alpha, const Bytes& chunks) {
    Bytes bytes{'R', 'I', 'F', 'F'};
    append(bytes, 100'000, 4);
    bytes.insert(bytes.end(), {'W', 'E', 'B', 'P'});
    // The flag for transparency, followed by three reserved bytes.
    Bytes features{static_cast<uint8_t>(alpha ? 0x10 : 0), 0, 0, 0};
    // Width and height are stored less one, in three bytes each: 99 stands for 100. With the four
    // bytes before them they make the 10 given as the chunk's size.
    append(features, 99, 3);
    append(features, 49, 3);
    appendChunk(bytes, "VP8X", features, 10);
    bytes.insert(bytes.end(), chunks.begin(), chunks.end());
    return bytes;
}

/// The start of a transparency chunk: its method of compression, then the first byte of its stream.
Bytes alphaChunk(uint8_t method, uint8_t stream) {
    Bytes chunk;
    appendChunk(chunk, "ALPH", {method, stream}, 5'000);
    return chunk;
}

TEST(WebpHeaderTest, TellsTransparencyKeptAsPaletteIndicesFromAnyOther) {
    Bytes colourProfile;
    // Of odd size, and so followed by a byte of padding.
    appendChunk(colourProfile, "ICCP", {1, 2, 3, 0}, 3);
    Bytes profileAndAlpha = colourProfile;
    // The stream is read from its lowest bit. The first 1 says that a transform follows, and the
    // next two bits say which: 11 is palette indices, 00 prediction. In 0b110 the first bit is 0,
    // so there is no transform whatever the others hold.
    const Bytes palette = alphaChunk(1, 0b111);
    // The profile counts 3 bytes but takes up 4. A parser that forgot the padding would look for
    // the next tag one byte early and miss it.
    profileAndAlpha.insert(profileAndAlpha.end(), palette.begin(), palette.end());
    Bytes largeProfile;
    // Announces 4,000 bytes and brings none, so whatever follows lies out of reach. Transparency
    // is still known from the flag, but not its kind, and the answer must then be false.
    appendChunk(largeProfile, "ICCP", {}, 4'000);
    const struct {
        const char* what;
        Bytes chunks;
        bool paletted;
    } cases[] = {
        {"palette indices first", alphaChunk(1, 0b111), true}, {"prediction first", alphaChunk(1, 0b001), false},
        {"no transform", alphaChunk(1, 0b110), false},         {"not compressed", alphaChunk(0, 0b111), false},
        {"after a padded chunk", profileAndAlpha, true},       {"beyond the bytes read", largeProfile, false},
    };
    for (const auto& test : cases) {
        const auto header = parseWebpHeader(extendedFile(true, test.chunks));
        EXPECT_EQ(header.width, 100) << test.what;
        EXPECT_EQ(header.height, 50) << test.what;
        EXPECT_TRUE(header.alpha) << test.what;
        EXPECT_EQ(header.palettedAlpha, test.paletted) << test.what;
    }
}

TEST(WebpHeaderTest, CountsWhatTheDecoderHoldsBesideThePicture) {
    const auto opaque = parseWebpHeader(extendedFile(false, {}));
    const auto paletted = parseWebpHeader(extendedFile(true, alphaChunk(1, 0b111)));
    const auto other = parseWebpHeader(extendedFile(true, alphaChunk(1, 0b001)));
    // 100 × 50 pixels. Beside them the decoder holds nothing for an opaque file, three quarters as
    // much for palette indices and one and a half times as much for any other transparency.
    EXPECT_EQ(opaque.pixels(), 5'000);
    EXPECT_EQ(opaque.decoderPixels(), 0);
    EXPECT_EQ(paletted.decoderPixels(), 3'750);
    EXPECT_EQ(other.decoderPixels(), 7'500);
}

TEST(WebpHeaderTest, BytesThatAreNoWebpFileHaveNoSize) {
    const Bytes text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    Bytes cut = extendedFile(true, {});
    // 12 bytes of file header and 8 of chunk header: the size is announced, but the ten bytes that
    // hold it are cut off.
    cut.resize(20);
    for (const auto& bytes : {text, cut, Bytes{}}) EXPECT_EQ(parseWebpHeader(bytes).pixels(), 0);
    EXPECT_EQ(readWebpHeader("no such file.webp").pixels(), 0);
}

}  // namespace
}  // namespace kuorimo::test

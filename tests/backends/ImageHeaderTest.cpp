#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <webp/encode.h>

#include <functional>

#include "backends/desktop/ImageHeader.h"
#include "backends/desktop/Sdl.h"

namespace kuorimo::test {
namespace {

/// A picture of 37 by 21 pixels, written by `save` into memory.
std::string encoded(const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    const sdl::Unique<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32));
    std::string bytes(64 << 10, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(save(surface.get(), out), 0) << SDL_GetError();
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    return bytes;
}

std::string webp() {
    const std::vector<uint8_t> pixels(37 * 21 * 4);
    uint8_t* output = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), 37, 21, 37 * 4, &output);
    std::string bytes(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return bytes;
}

/// A screen of 10 by 10 with two colours, an extension for its timing, and a first frame of 37 by 21 that starts its
/// codes.
std::string gif() {
    return std::string("GIF89a\x0a\0\x0a\0\x80\0\0", 13) + std::string(6, '\0') +
           std::string("\x21\xf9\x04\0\0\0\0\0", 8) + std::string("\x2c\0\0\0\0\x25\0\x15\0\0\x02\x02\x44\x01\0;", 16);
}

using Kind = ImageHeader::Kind;

TEST(ImageHeader, IsReadFromEachKindOfFile) {
    const struct {
        const char* what;
        std::string bytes;
        Kind kind;
    } files[] = {
        {"PNG", encoded([](SDL_Surface* image, SDL_RWops* out) { return IMG_SavePNG_RW(image, out, 0); }), Kind::Png},
        {"JPEG", encoded([](SDL_Surface* image, SDL_RWops* out) { return IMG_SaveJPG_RW(image, out, 0, 90); }),
         Kind::Jpeg},
        {"BMP", encoded([](SDL_Surface* image, SDL_RWops* out) { return SDL_SaveBMP_RW(image, out, 0); }), Kind::Bmp},
        {"WebP", webp(), Kind::Webp},
        {"GIF", gif(), Kind::Gif},
        {"JPEG with fill bytes",
         "\xFF\xD8\xFF\xFF\xFF\xE0" + std::string("\0\x04\0\0", 4) +
             std::string("\xFF\xC2\0\x11\x08\0\x15\0\x25\x03", 10),
         Kind::Jpeg},
        {"SVG", R"(<?xml version="1.0"?><svg stroke-width="9" width="37" height='21px'>)", Kind::Svg},
        {"SVG in its view box", R"(<svg viewBox="0,0 37 21" width="100%">)", Kind::Svg},
    };
    for (const auto& [what, bytes, kind] : files) {
        const auto header = readImageHeader(bytes);
        ASSERT_TRUE(header) << what;
        EXPECT_EQ(header->kind, kind) << what;
        EXPECT_EQ(header->width, 37) << what;
        EXPECT_EQ(header->height, 21) << what;
    }
}

TEST(ImageHeader, IsNoneWhereTheDecoderWouldGoItsOwnWay) {
    const std::string frame("\x2c\0\0\0\0\x01\0\x01\0\0", 10);
    const std::string cases[] = {
        "no image",
        "RIFFabc",
        std::string("\x89PNG\r\n\x1a\n", 8),
        "GIF89a",
        // A first frame of no size, or with codes too long, is passed over for the next.
        gif().substr(0, 19) + std::string("\x2c\0\0\0\0\0\0\x01\0\0\x02", 11) + frame,
        gif().substr(0, 19) + std::string("\x2c\0\0\0\0\x01\0\x01\0\0\x0d", 11) + frame,
        // The decoder skips a zero after a marker's first byte, with all that follows up to the next marker.
        std::string("\xFF\xD8\xFF\0\0\x06\xFF\xC0\0\x0b\x08\0\x01\0\x01\x01", 16),
        R"(<svg width="3em" height="2em">)",
        R"(<svg width="4000" viewBox="0 0 1 nan">)",
    };
    for (const auto& bytes : cases) EXPECT_FALSE(readImageHeader(bytes)) << bytes;
}

TEST(ImageHeader, TellsTheTruthOfAHugeOne) {
    // What a file of a few bytes may claim.
    const auto png = readImageHeader(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x75\x30\0\0\x75\x30", 24));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width * png->height, 30000.0 * 30000);
    EXPECT_EQ(readImageHeader(R"(<svg width="2in" height="1e5">)")->width, 192);
}

}  // namespace
}  // namespace kuorimo::test

/*
 * Makes small pictures of 37 by 21 in several formats and checks that the size is read from their
 * bytes. The raster files come from real encoders where one is at hand, the others are written out
 * by hand. Bytes that give no usable size must yield none, and a huge claim must be reported as it
 * stands.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <webp/encode.h>

#include <functional>

#include "backends/desktop/ImageSize.h"
#include "backends/desktop/Sdl.h"

namespace kuorimo::test {
namespace {

/// A picture of 37 by 21 pixels, written by `save` into memory.
std::string encoded(const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    const sdl::Unique<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32));
    // The memory stream cannot grow, so the buffer is made far larger than a blank picture needs
    // and cut to the written length afterwards.
    std::string bytes(64 << 10, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(save(surface.get(), out), 0) << SDL_GetError();
    // The position after saving is the file's length, and it must be asked for before the stream
    // is closed.
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    return bytes;
}

std::string webp() {
    const std::vector<uint8_t> pixels(37 * 21 * 4);
    uint8_t* output = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), 37, 21, 37 * 4, &output);
    std::string bytes(reinterpret_cast<const char*>(output), size);
    // The encoder allocated the output, so it is given back here once the bytes are copied.
    WebPFree(output);
    return bytes;
}

/// A screen of 10 by 10 with two colours, an extension for its timing, and a first frame of 37 by 21.
std::string gif() {
    // The lengths are given because the zeros among the bytes would otherwise end the strings
    // early. The screen's size differs from the frame's, so a reader that took the wrong one would
    // be caught.
    return std::string("GIF89a\x0a\0\x0a\0\x80\0\0", 13) + std::string(6, '\0') +
           std::string("\x21\xf9\x04\0\0\0\0\0", 8) + std::string("\x2c\0\0\0\0\x25\0\x15\0\0", 10);
}

TEST(ImageSize, IsReadFromTheHeaderOfEachKindOfFile) {
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"PNG", encoded([](SDL_Surface* image, SDL_RWops* out) { return IMG_SavePNG_RW(image, out, 0); })},
        {"JPEG", encoded([](SDL_Surface* image, SDL_RWops* out) { return IMG_SaveJPG_RW(image, out, 0, 90); })},
        {"BMP", encoded([](SDL_Surface* image, SDL_RWops* out) { return SDL_SaveBMP_RW(image, out, 0); })},
        {"WebP", webp()},
        {"GIF", gif()},
        {"JPEG with fill bytes", "\xFF\xD8\xFF\xFF\xFF\xE0" + std::string("\0\x04\0\0", 4) +
                                     std::string("\xFF\xC2\0\x11\x08\0\x15\0\x25\x03", 10)},
        {"SVG", R"(<?xml version="1.0"?><svg stroke-width="9" width="37" height='21px'>)"},
        {"SVG in its view box", R"(<svg viewBox="0,0 37 21" width="100%">)"},
    };
    for (const auto& [what, bytes] : files) {
        // In the SVG cases stroke-width must not pass for the width, and a width of 100% must give
        // way to the view box.
        const auto size = declaredImageSize(bytes);
        ASSERT_TRUE(size) << what;
        EXPECT_EQ(size->width, 37) << what;
        EXPECT_EQ(size->height, 21) << what;
    }
}

TEST(ImageSize, IsNoneForWhatCannotBeMeasuredAndTellsTheTruthOfAHugeOne) {
    for (const char* bytes : {"no image", "GIF89a", "\xFF\xD8\xFF", R"(<svg width="3em" height="2em">)"}) {
        EXPECT_FALSE(declaredImageSize(bytes)) << bytes;
    }
    // What a file of a few bytes may claim.
    const auto png = declaredImageSize(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x75\x30\0\0\x75\x30", 24));
    ASSERT_TRUE(png);
    // 24 bytes claim 900 million pixels, and the answer must say so.
    EXPECT_EQ(png->width * png->height, 30000.0 * 30000);
    // An inch counts as 96 pixels, so 2in gives 192.
    EXPECT_EQ(declaredImageSize(R"(<svg width="2in" height="1e5">)")->width, 192);
}

}  // namespace
}  // namespace kuorimo::test

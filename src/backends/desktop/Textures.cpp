#include "backends/desktop/Textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <future>

namespace kuorimo {
namespace {

// Of images that are not on the screen: two full pictures, enough for a scrolled list or a swapped background.
constexpr int64_t kMostUnseenPixels = 4'000'000;
constexpr size_t kMostGlyphs = 1000;
constexpr int kLeastMappedBytes = 256 * 1024;

sdl::Unique<SDL_Surface> decode(const BitmapData& bitmap) {
    if (bitmap.pixels.empty()) {
        auto surface = sdl::own(IMG_Load(bitmap.file.c_str()), "cannot load " + bitmap.file.string());
        // The renderer takes no three-byte pixels, and converting them as it uploads is slow.
        if (surface->format->BytesPerPixel != 3) return surface;
        return sdl::own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0),
                        "cannot convert " + bitmap.file.string());
    }
    const int width = bitmap.pixelWidth, height = static_cast<int>(bitmap.pixels.size()) / width;
    return sdl::own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_ARGB8888),
                    "cannot make an image");
}

sdl::Unique<SDL_Surface> whiten(SDL_Surface& source) {
    auto white = sdl::own(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0), "cannot tint an image");
    auto* pixels = static_cast<uint32_t*>(white->pixels);
    for (int i = 0; i < white->pitch / 4 * white->h; ++i) pixels[i] |= 0xFFFFFF;
    return white;
}

}  // namespace

Textures::Textures(SDL_Renderer& renderer, TtfFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    // Left alone, the allocator learns to keep picture-sized blocks on its heap, and never gives them back.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
}

Textures::Texture Textures::upload(SDL_Surface* surface) const {
    if (surface == nullptr) return {};
    return {sdl::own(SDL_CreateTextureFromSurface(&renderer_, surface), "cannot make a texture"), surface->w,
            surface->h, surface->format->Amask == 0};
}

const Textures::Texture& Textures::bitmap(const BitmapDataPtr& bitmap, bool silhouette) {
    Texture& texture = bitmaps_[{bitmap, silhouette}];
    if (!texture.handle) {
        const auto surface = decode(*bitmap);
        texture = upload(silhouette ? whiten(*surface).get() : surface.get());
    }
    texture.lastDrawing = drawing_;
    return texture;
}

const Textures::Texture& Textures::glyph(FontFace face, char32_t character, int pixels) {
    Texture& texture = glyphs_[{face, character, pixels}];
    if (texture.lastDrawing == 0)
        texture = upload(sdl::Unique<SDL_Surface>(fonts_.render(face, character, pixels)).get());
    texture.lastDrawing = drawing_;
    return texture;
}

void Textures::beginDrawing(const DrawList& list) {
    std::erase_if(bitmaps_, [](const auto& entry) { return entry.first.first.use_count() == 1; });
    std::vector<BitmapDataPtr> fresh;
    for (const auto& command : list) {
        const auto* image = std::get_if<BitmapPaint>(&command.paint);
        if (image != nullptr && !bitmaps_.contains({image->bitmap, false}) &&
            std::ranges::count(fresh, image->bitmap) == 0) {
            fresh.push_back(image->bitmap);
        }
    }
    if (fresh.size() < 2) return;
    std::vector<std::future<sdl::Unique<SDL_Surface>>> surfaces;
    surfaces.reserve(fresh.size());
    for (const auto& bitmap : fresh) {
        surfaces.push_back(std::async(std::launch::async, [&bitmap] { return decode(*bitmap); }));
    }
    // Textures can only be made on this thread.
    for (size_t i = 0; i < fresh.size(); ++i) bitmaps_[{fresh[i], false}] = upload(surfaces[i].get().get());
}

void Textures::endDrawing() {
    const auto isUnseen = [&](const auto& entry) { return entry.second.lastDrawing != drawing_; };
    if (glyphs_.size() > kMostGlyphs) std::erase_if(glyphs_, isUnseen);

    const auto pixelsOf = [](const auto& entry) { return entry.second.width * entry.second.height; };
    int64_t unseenPixels = 0;
    for (const auto& entry : bitmaps_) unseenPixels += isUnseen(entry) ? pixelsOf(entry) : 0;
    while (unseenPixels > kMostUnseenPixels) {
        const auto oldest = std::ranges::min_element(bitmaps_, {}, [](const auto& e) { return e.second.lastDrawing; });
        unseenPixels -= pixelsOf(*oldest);
        bitmaps_.erase(oldest);
    }
    ++drawing_;
}

}  // namespace kuorimo

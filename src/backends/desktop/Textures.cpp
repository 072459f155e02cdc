#include "backends/desktop/Textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <utility>

namespace kuorimo {
namespace {

// Of images that are not on the screen: two full pictures, enough for a scrolled list or a swapped background.
constexpr int64_t kMostUnseenPixels = 4'000'000;
// Of retired images: enough for the pop-ups and frames that every chapter shows again.
constexpr int64_t kMostRetiredPixels = 3'000'000;
// Of images decoded ahead and not yet drawn: about one full picture.
constexpr int64_t kMostPixelsAhead = 2'000'000;
constexpr size_t kMostGlyphs = 1000;
constexpr int kLeastMappedBytes = 256 * 1024;

sdl::Unique<SDL_Surface> decode(const BitmapData& bitmap) {
    if (bitmap.pixels.empty()) {
        auto surface = sdl::own(IMG_Load(bitmap.file.c_str()), "cannot load " + bitmap.file.string());
        // The renderer takes no three-byte pixels, and converting them as it uploads is slow. Software GL keeps its
        // textures with red in the first byte, and takes pixels in that order several times faster than the others.
        if (surface->format->BytesPerPixel != 3) return surface;
        // While a picture is converted it is held in both forms; one at a time, a frame holds one spare copy at most.
        static std::mutex converting;
        const std::scoped_lock lock(converting);
        return sdl::own(SDL_ConvertSurfaceFormat(std::exchange(surface, nullptr).get(), SDL_PIXELFORMAT_BGR888, 0),
                        "cannot convert " + bitmap.file.string());
    }
    const int width = bitmap.pixelWidth, height = static_cast<int>(bitmap.pixels.size()) / width;
    return sdl::own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_ARGB8888),
                    "cannot make an image");
}

sdl::Unique<SDL_Surface> whiten(SDL_Surface& source) {
    auto white = sdl::own(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ABGR8888, 0), "cannot tint an image");
    auto* pixels = static_cast<uint32_t*>(white->pixels);
    for (int i = 0; i < white->pitch / 4 * white->h; ++i) pixels[i] |= 0xFFFFFF;
    return white;
}

}  // namespace

Textures::Textures(SDL_Renderer& renderer, TtfFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    // Left alone, the allocator learns to keep picture-sized blocks on its heap, and never gives them back.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    // Each thread that decodes would otherwise get an arena of its own, which keeps its free memory when it ends.
    mallopt(M_ARENA_MAX, 1);
}

Textures::Texture Textures::upload(SDL_Surface* surface) const {
    if (surface == nullptr) return {};
    return {sdl::own(SDL_CreateTextureFromSurface(&renderer_, surface), "cannot make a texture"), surface->w,
            surface->h, surface->format->Amask == 0};
}

Textures::Key Textures::keyOf(const BitmapData& bitmap, bool silhouette) {
    if (bitmap.pixels.empty()) return {bitmap.file, nullptr, silhouette};
    return {{}, &bitmap, silhouette};
}

Textures::Texture* Textures::find(const BitmapDataPtr& bitmap, bool silhouette) {
    const auto found = bitmaps_.find(keyOf(*bitmap, silhouette));
    if (found == bitmaps_.end()) return nullptr;
    Texture& texture = found->second;
    if (texture.image != bitmap) adopt(found->first, texture, bitmap);
    return &texture;
}

Textures::Texture& Textures::keep(const BitmapDataPtr& bitmap, bool silhouette, Texture texture) {
    const Key key = keyOf(*bitmap, silhouette);
    Texture& kept = bitmaps_[key] = std::move(texture);
    adopt(key, kept, bitmap);
    return kept;
}

void Textures::adopt(const Key& key, Texture& texture, const BitmapDataPtr& bitmap) {
    texture.image = bitmap;
    textured_.insert(bitmap);
    // An image made at run time cannot come back, so it is not counted.
    if (std::get<const BitmapData*>(key) == nullptr) ++owners_[key];
}

const Textures::Texture& Textures::bitmap(const BitmapDataPtr& bitmap, bool silhouette) {
    Texture* texture = find(bitmap, silhouette);
    if (texture == nullptr) {
        const auto surface = decode(*bitmap);
        texture = &keep(bitmap, silhouette, upload(silhouette ? whiten(*surface).get() : surface.get()));
        texture->waitedFor = watched_;
    }
    texture->lastDrawing = drawing_;
    texture->ahead = false;
    return *texture;
}

const Textures::Texture& Textures::glyph(FontFace face, char32_t character, int pixels) {
    Texture& texture = glyphs_[{face, character, pixels}];
    if (texture.lastDrawing == 0)
        texture = upload(sdl::Unique<SDL_Surface>(fonts_.render(face, character, pixels)).get());
    texture.lastDrawing = drawing_;
    return texture;
}

std::vector<BitmapDataPtr> Textures::fresh(const DrawList& list) {
    std::vector<BitmapDataPtr> fresh;
    for (const auto& command : list) {
        const auto* image = std::get_if<BitmapPaint>(&command.paint);
        const auto isFresh = [&](const BitmapDataPtr& bitmap) {
            return find(bitmap, false) == nullptr && std::ranges::none_of(fresh, [&](const auto& other) {
                       return keyOf(*other, false) == keyOf(*bitmap, false);
                   });
        };
        if (image != nullptr && isFresh(image->bitmap)) fresh.push_back(image->bitmap);
    }
    return fresh;
}

Textures::Decoding Textures::decodeOnThread(const BitmapDataPtr& bitmap) {
    if (ahead_ && keyOf(*ahead_->bitmap, false) == keyOf(*bitmap, false)) {
        return std::move(std::exchange(ahead_, std::nullopt)->surface);
    }
    return std::async(std::launch::async, [bitmap] {
        // SDL keeps its error message for each thread, and one it did not start must free it.
        const struct Cleanup {
            ~Cleanup() { SDL_TLSCleanup(); }
        } cleanup;
        return decode(*bitmap);
    });
}

void Textures::beginDrawing(const DrawList& list, bool watched) {
    watched_ = watched;
    // An image made at run time cannot come back once it is gone.
    forgotten_ += std::erase_if(bitmaps_, [](const auto& entry) {
        return std::get<const BitmapData*>(entry.first) != nullptr && entry.second.image.use_count() == 1;
    });
    std::erase_if(textured_, [](const auto& image) { return image.expired(); });
    forget(true, kMostRetiredPixels);
    const auto images = fresh(list);
    std::vector<Decoding> surfaces;
    surfaces.reserve(images.size());
    for (const auto& bitmap : images) surfaces.push_back(decodeOnThread(bitmap));
    // Textures can only be made on this thread.
    for (size_t i = 0; i < images.size(); ++i) {
        keep(images[i], false, upload(surfaces[i].get().get())).waitedFor = watched;
    }
}

void Textures::prepare(const std::vector<BitmapDataPtr>& pictures) {
    if (ahead_) {
        if (ahead_->surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        auto ready = *std::exchange(ahead_, std::nullopt);
        keep(ready.bitmap, false, upload(ready.surface.get().get())).ahead = true;
    }
    if (!isRoomAhead()) return;
    const auto next = std::ranges::find_if(pictures, [&](const auto& picture) {
        return picture->pixels.empty() && !textured_.contains(picture) && find(picture, false) == nullptr;
    });
    if (next != pictures.end()) ahead_ = Ahead{*next, decodeOnThread(*next)};
}

bool Textures::isRoomAhead() const {
    int64_t pixels = 0;
    for (const auto& [key, texture] : bitmaps_) {
        // A picture decoded ahead for a scene that has gone takes no room from the next.
        if (texture.ahead && texture.image.use_count() > 1) pixels += texture.pixels();
    }
    return pixels < kMostPixelsAhead;
}

void Textures::endDrawing() {
    const auto isUnseen = [&](const auto& entry) { return entry.second.lastDrawing != drawing_; };
    if (glyphs_.size() > kMostGlyphs) std::erase_if(glyphs_, isUnseen);

    forget(false, kMostUnseenPixels);
    // Textures go when a scene has gone, and the scene's many small blocks with them. The allocator keeps the pages
    // of freed blocks, and in a long game the next scenes' blocks are spread over more of them.
    if (std::exchange(forgotten_, 0) > 0) malloc_trim(0);
    ++drawing_;
}

void Textures::forget(bool retired, int64_t mostPixels) {
    // An unseen picture decoded ahead is about to be shown, and goes last; then those that a watched drawing waited
    // for. Of the others, retired images go first when they have come in the fewest scenes, and of those the longest
    // unseen.
    const auto rank = [&](const auto& entry) {
        return std::tuple{!retired && entry.second.ahead, entry.second.waitedFor, retired ? owners_[entry.first] : 0,
                          entry.second.lastDrawing};
    };
    std::vector<decltype(bitmaps_)::iterator> candidates;
    int64_t pixels = 0;
    for (auto entry = bitmaps_.begin(); entry != bitmaps_.end(); ++entry) {
        const bool isRetired = entry->second.image.use_count() == 1;
        if (isRetired != retired || entry->second.lastDrawing == drawing_) continue;
        candidates.push_back(entry);
        pixels += entry->second.pixels();
    }
    if (pixels <= mostPixels) return;
    std::ranges::sort(candidates, {}, [&](auto entry) { return rank(*entry); });
    for (auto candidate = candidates.begin(); pixels > mostPixels; ++candidate) {
        pixels -= (*candidate)->second.pixels();
        bitmaps_.erase(*candidate);
        ++forgotten_;
    }
}

}  // namespace kuorimo

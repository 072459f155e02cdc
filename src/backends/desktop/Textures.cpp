#include "backends/desktop/Textures.h"

#include <malloc.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <future>
#include <iterator>
#include <numeric>
#include <utility>

#include "backends/desktop/WebpHeader.h"

namespace kuorimo {
namespace {

// Of images decoded ahead and not yet drawn: about one full picture.
constexpr int64_t kMostPixelsAhead = 2'000'000;

SDL_PixelFormatEnum formatOf(bool alpha) {
    return alpha ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_BGR888;
}

/// How many pixels its texture takes.
int64_t pixelsOf(const BitmapData& bitmap) {
    if (!bitmap.pixels.empty()) return static_cast<int64_t>(bitmap.pixels.size());
    return readWebpHeader(bitmap.file).pixels();
}

/// A file's texture is made while it decodes, so both are held until it is uploaded, and with them, while it decodes,
/// the decoder's own memory.
int64_t pixelsWhileDecoding(const BitmapData& bitmap) {
    if (!bitmap.pixels.empty()) return pixelsOf(bitmap);
    const auto header = readWebpHeader(bitmap.file);
    return header.pixels() * 2 + header.decoderPixels();
}

/// Decodes straight into four bytes a pixel with red first, the order in which software GL keeps its textures and
/// takes pixels several times faster than in others, and lets the decoder use a second thread.
sdl::Unique<SDL_Surface> decodeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("cannot load " + file.string());
    }
    const auto format = formatOf(config.input.has_alpha != 0);
    auto surface = sdl::own(SDL_CreateRGBSurfaceWithFormat(0, config.input.width, config.input.height, 32, format),
                            "cannot make an image");
    config.options.use_threads = 1;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = static_cast<uint8_t*>(surface->pixels);
    config.output.u.RGBA.stride = surface->pitch;
    config.output.u.RGBA.size = static_cast<size_t>(surface->pitch) * surface->h;
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK)
        throw std::runtime_error("cannot decode " + file.string());
    return surface;
}

sdl::Unique<SDL_Surface> decode(const BitmapData& bitmap) {
    if (bitmap.pixels.empty()) return decodeFile(bitmap.file);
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

Textures::Textures(SDL_Renderer& renderer, int64_t mostPixels)
    : renderer_(renderer),
      mostPixels_(mostPixels),
      blank_(sdl::own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1),
                      "cannot make a texture")) {}

void Textures::letGo() {
    if (std::exchange(forgotten_, 0) == 0) return;
    const std::array<SDL_Vertex, 3> nothing{};
    SDL_RenderGeometry(&renderer_, blank_.get(), nothing.data(), nothing.size(), nullptr, 0);
    SDL_RenderFlush(&renderer_);
    // The allocator keeps the pages of freed blocks, and in a long game the next scenes' blocks are spread over more
    // of them.
    malloc_trim(0);
}

Textures::Texture Textures::upload(SDL_Surface* surface, sdl::Unique<SDL_Texture> made) const {
    if (surface == nullptr) return {};
    int width = 0, height = 0;
    Uint32 format = 0;
    if (made && SDL_QueryTexture(made.get(), &format, nullptr, &width, &height) == 0 && width == surface->w &&
        height == surface->h && format == surface->format->format) {
        if (SDL_UpdateTexture(made.get(), nullptr, surface->pixels, surface->pitch) != 0)
            sdl::fail("cannot fill a texture");
    } else {
        made = sdl::own(SDL_CreateTextureFromSurface(&renderer_, surface), "cannot make a texture");
    }
    return {std::move(made), surface->w, surface->h, surface->format->Amask == 0};
}

sdl::Unique<SDL_Texture> Textures::unfilled(const BitmapData& bitmap) const {
    if (!bitmap.pixels.empty()) return nullptr;
    const auto header = readWebpHeader(bitmap.file);
    if (header.pixels() <= 0) return nullptr;
    return sdl::own(
        SDL_CreateTexture(&renderer_, formatOf(header.alpha), SDL_TEXTUREACCESS_STATIC, header.width, header.height),
        "cannot make a texture");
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
    missed_.erase(key);
    // An image made at run time cannot come back, so it is not counted.
    if (std::get<const BitmapData*>(key) == nullptr) ++owners_[key];
}

const Textures::Texture& Textures::bitmap(const BitmapDataPtr& bitmap, bool silhouette) {
    Texture* texture = find(bitmap, silhouette);
    if (texture == nullptr) {
        // A silhouette is made from a copy of the picture.
        makeRoom(pixelsWhileDecoding(*bitmap) + (silhouette ? pixelsOf(*bitmap) : 0), true);
        const auto surface = decode(*bitmap);
        texture = &keep(bitmap, silhouette, upload(silhouette ? whiten(*surface).get() : surface.get()));
        texture->waitedFor = watched_;
    }
    texture->lastDrawing = drawing_;
    texture->ahead = false;
    return *texture;
}

std::vector<BitmapDataPtr> Textures::fresh(const DrawList& list) {
    std::vector<BitmapDataPtr> fresh;
    for (const auto& command : list) {
        const auto* image = std::get_if<BitmapPaint>(&command.paint);
        const auto isFresh = [&](const BitmapDataPtr& bitmap) {
            if (Texture* texture = find(bitmap, false)) {
                // Shown in this drawing, and so not to be forgotten to make room for the others.
                texture->lastDrawing = drawing_;
                return false;
            }
            return std::ranges::none_of(
                fresh, [&](const auto& other) { return keyOf(*other, false) == keyOf(*bitmap, false); });
        };
        if (image != nullptr && isFresh(image->bitmap)) fresh.push_back(image->bitmap);
    }
    return fresh;
}

bool Textures::isDecodingAhead(const BitmapData& bitmap) const {
    return ahead_ && keyOf(*ahead_->bitmap, false) == keyOf(bitmap, false);
}

Textures::Decoding Textures::decodeOnThread(const BitmapDataPtr& bitmap) {
    if (isDecodingAhead(*bitmap)) {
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

void Textures::beginDrawing(const DrawList& list, bool watched, const std::function<void()>& meanwhile) {
    watched_ = watched;
    // An image made at run time cannot come back once it is gone.
    forgotten_ += std::erase_if(bitmaps_, [](const auto& entry) {
        return std::get<const BitmapData*>(entry.first) != nullptr && entry.second.image.use_count() == 1;
    });
    std::erase_if(textured_, [](const auto& image) { return image.expired(); });
    auto images = fresh(list);
    // The one being decoded ahead has its room already, and is taken first.
    std::stable_partition(images.begin(), images.end(), [&](const auto& bitmap) { return isDecodingAhead(*bitmap); });
    std::vector<int64_t> room;
    room.reserve(images.size());
    for (const auto& bitmap : images) room.push_back(isDecodingAhead(*bitmap) ? 0 : pixelsWhileDecoding(*bitmap));
    // Room is made for them all first, pushing out all that this drawing does not show if it must.
    makeRoom(std::accumulate(room.begin(), room.end(), int64_t{0}), true);
    // They are decoded side by side, so that the drawing waits only for the largest of them. Behind the curtain, where
    // waiting costs nothing, those that do not fit beside the others follow once those are uploaded, and take no more
    // than their textures.
    for (size_t first = 0, end = 0; first < images.size(); first = end) {
        int64_t pixels = room[first];
        for (end = first + 1; end < images.size() && (watched || excess(pixels + room[end]) <= 0); ++end) {
            pixels += room[end];
        }
        decodeSideBySide(std::span(images).subspan(first, end - first), first == 0 ? meanwhile : nullptr);
    }
}

void Textures::decodeSideBySide(std::span<const BitmapDataPtr> images, const std::function<void()>& meanwhile) {
    std::vector<Decoding> surfaces;
    std::vector<sdl::Unique<SDL_Texture>> made;
    surfaces.reserve(images.size());
    made.reserve(images.size());
    for (const auto& bitmap : images) {
        made.push_back(isDecodingAhead(*bitmap) ? std::move(ahead_->texture) : nullptr);
        surfaces.push_back(decodeOnThread(bitmap));
    }
    if (meanwhile) meanwhile();
    // Textures can only be made on this thread, and new memory costs as much to make as a picture to decode.
    for (size_t i = 0; i < images.size(); ++i) {
        if (!made[i]) made[i] = unfilled(*images[i]);
    }
    for (size_t i = 0; i < images.size(); ++i) {
        Texture& texture = keep(images[i], false, upload(surfaces[i].get().get(), std::move(made[i])));
        texture.waitedFor = watched_;
        texture.lastDrawing = drawing_;
    }
}

void Textures::makeRoom(int64_t pixels, bool inUseToo) {
    forget(inUseToo, excess(pixels));
    letGo();
}

void Textures::prepare(const std::vector<BitmapDataPtr>& pictures) {
    if (ahead_) {
        if (ahead_->surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        auto ready = *std::exchange(ahead_, std::nullopt);
        auto texture = upload(ready.surface.get().get(), std::move(ready.texture));
        if (ready.missedSince) {
            // It comes back as it was, retired, until a scene shows it again.
            texture.lastDrawing = *ready.missedSince;
            texture.waitedFor = true;
            texture.image = ready.bitmap;
            bitmaps_.try_emplace(keyOf(*ready.bitmap, false), std::move(texture));
        } else {
            keep(ready.bitmap, false, std::move(texture)).ahead = true;
        }
    }
    if (!isRoomAhead()) return;
    const auto next = std::ranges::find_if(pictures, [&](const auto& picture) {
        return picture->pixels.empty() && !textured_.contains(picture) && find(picture, false) == nullptr;
    });
    if (next == pictures.end()) return bringBack();
    const int64_t pixels = pixelsWhileDecoding(**next);
    // Only retired images make room for it: an unseen one in use could be the next decoded ahead in its turn.
    makeRoom(pixels, false);
    if (excess(pixels) <= 0) ahead_ = Ahead{*next, decodeOnThread(*next), pixels, unfilled(**next)};
}

void Textures::bringBack() {
    const auto rank = [&](const auto& entry) { return rankOf(entry.first, entry.second); };
    const auto best = std::ranges::max_element(missed_, {}, rank);
    if (best == missed_.end()) return;
    const Rank below = rank(*best);
    const int64_t pixels = pixelsWhileDecoding(*best->second.image);
    int64_t givable = 0;
    for (const auto& entry : candidates(false, below)) givable += entry->second.pixels();
    const int64_t needed = excess(pixels);
    if (givable < needed) return;
    forget(false, needed, below);
    letGo();
    const BitmapDataPtr image = best->second.image;
    const uint64_t since = best->second.lastDrawing;
    missed_.erase(best);
    ahead_ = Ahead{image, decodeOnThread(image), pixels, unfilled(*image), since};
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
    ++drawing_;
}

int64_t Textures::excess(int64_t incoming) const {
    int64_t pixels = incoming + (ahead_ ? ahead_->pixels : 0);
    for (const auto& [key, texture] : bitmaps_) pixels += texture.pixels();
    return pixels - mostPixels_;
}

Textures::Rank Textures::rankOf(const Key& key, const Texture& texture) const {
    // A picture in use that was decoded ahead is about to be shown, and goes last; then those that a watched drawing
    // waited for, and those that the most scenes have shown. Of the others, the longest unseen go first.
    const auto owners = owners_.find(key);
    return {texture.ahead && texture.image.use_count() > 1, texture.waitedFor,
            owners == owners_.end() ? 0 : owners->second, texture.lastDrawing};
}

std::vector<Textures::Entry> Textures::candidates(bool inUseToo, const std::optional<Rank>& below) {
    std::vector<Entry> candidates;
    for (auto entry = bitmaps_.begin(); entry != bitmaps_.end(); ++entry) {
        const bool isRetired = entry->second.image.use_count() == 1;
        if ((isRetired || inUseToo) && entry->second.lastDrawing != drawing_ &&
            (!below || rankOf(entry->first, entry->second) < *below)) {
            candidates.push_back(entry);
        }
    }
    std::ranges::sort(candidates, {}, [&](const Entry& entry) { return rankOf(entry->first, entry->second); });
    return candidates;
}

void Textures::forget(bool inUseToo, int64_t pixels, const std::optional<Rank>& below) {
    if (pixels <= 0) return;
    const auto givers = candidates(inUseToo, below);
    for (auto giver = givers.begin(); giver != givers.end() && pixels > 0; ++giver) {
        pixels -= (*giver)->second.pixels();
        miss(**giver);
        bitmaps_.erase(*giver);
        ++forgotten_;
    }
}

void Textures::miss(const std::pair<const Key, Texture>& entry) {
    const auto& [key, texture] = entry;
    const auto owners = owners_.find(key);
    const bool isSilhouette = std::get<bool>(key);
    if (isSilhouette || !texture.waitedFor || owners == owners_.end() || owners->second < 2) return;
    // A copy of the image, since the scenes' own may be gone by the time it comes back.
    Texture& missed = missed_[key];
    missed.lastDrawing = texture.lastDrawing;
    missed.waitedFor = true;
    missed.image = std::make_shared<const BitmapData>(*texture.image);
}

}  // namespace kuorimo

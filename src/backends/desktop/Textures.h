#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "backends/desktop/Sdl.h"
#include "platform/DrawList.h"

namespace kuorimo {

/// Decodes images when they are first drawn, and forgets the least missed when they take too much room.
/// An image from a file keeps its texture after its last BitmapData goes, for the next scene that shows the same file.
/// The pictures that a scene holds but does not show yet are decoded ahead, one at a time, so that the frame that
/// first shows one need not wait for it. So is a file that several scenes showed and a watched drawing waited for, once
/// it was pushed out, in place of textures that matter less. A picture's texture is made while it decodes, since new
/// memory costs as much to make as a picture to decode. All the images' textures, with those being decoded, keep
/// within one number of pixels, so that a long game holds no more than a short one.
class Textures {
public:
    /// Room for a chapter change beside the eyelids of the blink, with the pop-ups and frames that every chapter shows
    /// again kept from the scenes before. The heaviest change takes more, and pushes out all that it does not show.
    static constexpr int64_t kMostPixels = 15'000'000;

    struct Texture {
        sdl::Unique<SDL_Texture> handle;
        int width = 0, height = 0;
        bool opaque = false;
        uint64_t lastDrawing = 0;
        /// Decoded ahead, and not drawn since.
        bool ahead = false;
        /// A drawing that the player watched had to wait for it: it is kept longer than those that could be decoded
        /// unseen, behind the curtain or ahead.
        bool waitedFor = false;
        /// The last image drawn with this texture; when nothing else holds it, the texture is retired.
        BitmapDataPtr image = nullptr;

        int64_t pixels() const { return int64_t{width} * height; }
    };

    explicit Textures(SDL_Renderer& renderer, int64_t mostPixels = kMostPixels);

    /// A silhouette is the image's shape in white. Throws when the image cannot be decoded.
    const Texture& bitmap(const BitmapDataPtr& bitmap, bool silhouette);
    /// Forgets the images made at run time that nothing else refers to any more, and as many others as it must to make
    /// room for the new images of `list`, before it decodes those side by side, so that a frame that shows several
    /// waits only for the largest, or behind the curtain as many at once as the room allows; `meanwhile` runs while
    /// they decode, if any do. `watched` is false for a drawing hidden behind the curtain, where waiting costs nothing.
    void beginDrawing(const DrawList& list, bool watched, const std::function<void()>& meanwhile = {});
    void endDrawing();
    /// Makes the texture of the picture being decoded ahead, once it is ready, and starts decoding the first of
    /// `pictures` that never had a texture, while those decoded ahead and not yet drawn leave room and retired ones
    /// can make room for it. When none is left, a missed file comes back instead. Meant to be called on every frame,
    /// drawn or not. Throws when a picture cannot be decoded.
    void prepare(const std::vector<BitmapDataPtr>& pictures);
    bool isDecodingAhead() const { return ahead_.has_value(); }

private:
    /// An image from a file goes by its file, one made at run time by its address.
    using Key = std::tuple<std::filesystem::path, const BitmapData*, bool>;
    using Decoding = std::future<sdl::Unique<SDL_Surface>>;
    struct Ahead {
        BitmapDataPtr bitmap;
        Decoding surface;
        int64_t pixels = 0;
        /// Made while the picture decodes.
        sdl::Unique<SDL_Texture> texture;
        /// For a missed file coming back: when its texture was last drawn.
        std::optional<uint64_t> missedSince = std::nullopt;
    };
    using Entry = std::map<Key, Texture>::iterator;
    /// Which textures give way first: the lowest.
    using Rank = std::tuple<bool, bool, int, uint64_t>;

    static Key keyOf(const BitmapData& bitmap, bool silhouette);
    /// The texture of `bitmap`, if there is one, which from now on belongs to `bitmap`.
    Texture* find(const BitmapDataPtr& bitmap, bool silhouette);
    Texture& keep(const BitmapDataPtr& bitmap, bool silhouette, Texture texture);
    void adopt(const Key& key, Texture& texture, const BitmapDataPtr& bitmap);
    /// Fills `made` when it has the surface's size and format, or makes a texture.
    Texture upload(SDL_Surface* surface, sdl::Unique<SDL_Texture> made = nullptr) const;
    /// An empty texture for a file's picture, to be filled once it is decoded; none for an image made at run time.
    sdl::Unique<SDL_Texture> unfilled(const BitmapData& bitmap) const;
    /// Hands back the memory of the textures forgotten since the last time. The renderer holds on to the last
    /// textures it drew with, even once they are destroyed, until it draws with others: it draws nothing with a blank
    /// one.
    void letGo();
    /// The images of `list` that have no texture yet, each file once.
    std::vector<BitmapDataPtr> fresh(const DrawList& list);
    bool isDecodingAhead(const BitmapData& bitmap) const;
    /// Decodes the images at once and uploads them; `meanwhile` runs while they decode.
    void decodeSideBySide(std::span<const BitmapDataPtr> images, const std::function<void()>& meanwhile);
    /// Takes over the picture being decoded ahead when it is this one.
    Decoding decodeOnThread(const BitmapDataPtr& bitmap);
    bool isRoomAhead() const;
    /// Decodes ahead the most valued missed file, when the retired textures that matter less can make room for it.
    void bringBack();
    Rank rankOf(const Key& key, const Texture& texture) const;
    /// Forgets textures that this drawing does not show, retired ones only unless `inUseToo`, until `pixels` more fit.
    void makeRoom(int64_t pixels, bool inUseToo);
    /// How many pixels more than there is room for the textures would take with `incoming` more.
    int64_t excess(int64_t incoming) const;
    /// Forgets textures as `makeRoom` does, the least missed first, until they took `pixels` more; none that rank
    /// as high as `below`, when it is given.
    void forget(bool inUseToo, int64_t pixels, const std::optional<Rank>& below = {});
    /// The textures that `forget` may take, the first to go first.
    std::vector<Entry> candidates(bool inUseToo, const std::optional<Rank>& below);
    /// Keeps a forgotten texture's place among the missed files, if it is one.
    void miss(const std::pair<const Key, Texture>& entry);

    SDL_Renderer& renderer_;
    const int64_t mostPixels_;
    sdl::Unique<SDL_Texture> blank_;
    std::map<Key, Texture> bitmaps_;
    /// How many images have shown each file: those that came back in several scenes are forgotten last.
    std::map<Key, int> owners_;
    /// The images that had a texture. One that lost it again is not decoded ahead, which could otherwise push out
    /// another and take its place without end.
    std::set<std::weak_ptr<const BitmapData>, std::owner_less<>> textured_;
    /// Files that a watched drawing waited for and that several scenes showed, forgotten to make room: the pop-ups
    /// and frames that the next chapters show again. Each keeps its texture's place in the order without the texture.
    std::map<Key, Texture> missed_;
    std::optional<Ahead> ahead_;
    uint64_t drawing_ = 1;
    bool watched_ = true;
    /// How many textures were forgotten since their memory was last handed back.
    size_t forgotten_ = 0;
};

}  // namespace kuorimo

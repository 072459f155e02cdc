#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "backends/desktop/Sdl.h"
#include "backends/desktop/TtfFonts.h"
#include "platform/DrawList.h"

namespace kuorimo {

/// Decodes images and glyphs when they are first drawn, and forgets those longest unseen when they take too much room.
/// An image from a file keeps its texture after its last BitmapData goes, for the next scene that shows the same file.
/// The pictures that a scene holds but does not show yet are decoded ahead, one at a time, so that the frame that
/// first shows one need not wait for it.
class Textures {
public:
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

    Textures(SDL_Renderer& renderer, TtfFonts& fonts);

    /// A silhouette is the image's shape in white. Throws when the image cannot be decoded.
    const Texture& bitmap(const BitmapDataPtr& bitmap, bool silhouette);
    /// Without a handle when the character has no shape.
    const Texture& glyph(FontFace face, char32_t character, int pixels);
    /// Forgets the images made at run time that nothing else refers to any more, before new ones are decoded beside
    /// them, and decodes the new images of `list` side by side, so that a frame that shows several waits only for the
    /// largest. `watched` is false for a drawing hidden behind the curtain, where waiting costs nothing.
    void beginDrawing(const DrawList& list, bool watched);
    void endDrawing();
    /// Makes the texture of the picture being decoded ahead, once it is ready, and starts decoding the first of
    /// `pictures` that never had a texture, while those decoded ahead and not yet drawn leave room. Meant to be called
    /// on every frame, drawn or not. Throws when a picture cannot be decoded.
    void prepare(const std::vector<BitmapDataPtr>& pictures);
    bool isDecodingAhead() const { return ahead_.has_value(); }

private:
    /// An image from a file goes by its file, one made at run time by its address.
    using Key = std::tuple<std::filesystem::path, const BitmapData*, bool>;
    using Decoding = std::future<sdl::Unique<SDL_Surface>>;
    struct Ahead {
        BitmapDataPtr bitmap;
        Decoding surface;
    };

    static Key keyOf(const BitmapData& bitmap, bool silhouette);
    /// The texture of `bitmap`, if there is one, which from now on belongs to `bitmap`.
    Texture* find(const BitmapDataPtr& bitmap, bool silhouette);
    Texture& keep(const BitmapDataPtr& bitmap, bool silhouette, Texture texture);
    void adopt(const Key& key, Texture& texture, const BitmapDataPtr& bitmap);
    Texture upload(SDL_Surface* surface) const;
    /// The images of `list` that have no texture yet, each file once.
    std::vector<BitmapDataPtr> fresh(const DrawList& list);
    /// Takes over the picture being decoded ahead when it is this one.
    Decoding decodeOnThread(const BitmapDataPtr& bitmap);
    bool isRoomAhead() const;
    /// Forgets the retired textures, or else the unseen ones still in use, until those left take at most `mostPixels`.
    void forget(bool retired, int64_t mostPixels);

    SDL_Renderer& renderer_;
    TtfFonts& fonts_;
    std::map<Key, Texture> bitmaps_;
    /// How many images have shown each file: those that came back in several scenes are kept longest once retired.
    std::map<Key, int> owners_;
    std::map<std::tuple<FontFace, char32_t, int>, Texture> glyphs_;
    /// The images that had a texture. One that lost it again is not decoded ahead, which could otherwise push out
    /// another and take its place without end.
    std::set<std::weak_ptr<const BitmapData>, std::owner_less<>> textured_;
    std::optional<Ahead> ahead_;
    uint64_t drawing_ = 1;
    bool watched_ = true;
    /// How many textures this drawing has forgotten.
    size_t forgotten_ = 0;
};

}  // namespace kuorimo

#pragma once

#include <map>
#include <tuple>

#include "backends/desktop/Sdl.h"
#include "backends/desktop/TtfFonts.h"
#include "platform/DrawList.h"

namespace kuorimo {

/// Decodes images and glyphs when they are first drawn, and forgets those longest unseen when they take too much room.
/// An image from a file keeps its texture after its last BitmapData goes, for the next scene that shows the same file.
class Textures {
public:
    struct Texture {
        sdl::Unique<SDL_Texture> handle;
        int width = 0, height = 0;
        bool opaque = false;
        uint64_t lastDrawing = 0;
        /// The last image drawn with this texture; when nothing else holds it, the texture is retired.
        BitmapDataPtr image = nullptr;
    };

    Textures(SDL_Renderer& renderer, TtfFonts& fonts);

    /// A silhouette is the image's shape in white. Throws when the image cannot be decoded.
    const Texture& bitmap(const BitmapDataPtr& bitmap, bool silhouette);
    /// Without a handle when the character has no shape.
    const Texture& glyph(FontFace face, char32_t character, int pixels);
    /// Forgets the images made at run time that nothing else refers to any more, before new ones are decoded beside
    /// them, and decodes the new images of `list` side by side, so that a frame that shows several waits only for the
    /// largest.
    void beginDrawing(const DrawList& list);
    void endDrawing();

private:
    /// An image from a file goes by its file, one made at run time by its address.
    using Key = std::tuple<std::filesystem::path, const BitmapData*, bool>;

    static Key keyOf(const BitmapData& bitmap, bool silhouette);
    /// The texture of `bitmap`, if there is one, which from now on belongs to `bitmap`.
    Texture* find(const BitmapDataPtr& bitmap, bool silhouette);
    Texture& keep(const BitmapDataPtr& bitmap, bool silhouette, Texture texture);
    void adopt(const Key& key, Texture& texture, const BitmapDataPtr& bitmap);
    Texture upload(SDL_Surface* surface) const;
    /// Forgets the retired textures, or else the unseen ones still in use, until those left take at most `mostPixels`.
    void forget(bool retired, int64_t mostPixels);

    SDL_Renderer& renderer_;
    TtfFonts& fonts_;
    std::map<Key, Texture> bitmaps_;
    /// How many images have shown each file: those that came back in several scenes are kept longest once retired.
    std::map<Key, int> owners_;
    std::map<std::tuple<FontFace, char32_t, int>, Texture> glyphs_;
    uint64_t drawing_ = 1;
};

}  // namespace kuorimo

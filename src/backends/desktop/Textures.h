#pragma once

#include <map>
#include <tuple>

#include "backends/desktop/Sdl.h"
#include "backends/desktop/TtfFonts.h"
#include "platform/DrawList.h"

namespace kuorimo {

/// Decodes images and glyphs when they are first drawn, and forgets those longest unseen when they take too much room.
class Textures {
public:
    struct Texture {
        sdl::Unique<SDL_Texture> handle;
        int width = 0, height = 0;
        bool opaque = false;
        uint64_t lastDrawing = 0;
    };

    Textures(SDL_Renderer& renderer, TtfFonts& fonts);

    /// A silhouette is the image's shape in white. Throws when the image cannot be decoded.
    const Texture& bitmap(const BitmapDataPtr& bitmap, bool silhouette);
    /// Without a handle when the character has no shape.
    const Texture& glyph(FontFace face, char32_t character, int pixels);
    /// Forgets the images that nothing else refers to any more, before new ones are decoded beside them, and decodes
    /// the new images of `list` side by side, so that a frame that shows several waits only for the largest.
    void beginDrawing(const DrawList& list);
    void endDrawing();

private:
    Texture upload(SDL_Surface* surface) const;

    SDL_Renderer& renderer_;
    TtfFonts& fonts_;
    std::map<std::pair<BitmapDataPtr, bool>, Texture> bitmaps_;
    std::map<std::tuple<FontFace, char32_t, int>, Texture> glyphs_;
    uint64_t drawing_ = 1;
};

}  // namespace kuorimo

#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "backends/desktop/Sdl.h"
#include "backends/desktop/TtfFonts.h"

namespace kuorimo {

/// Keeps the glyphs drawn lately side by side in one texture, so that text takes the same memory however many
/// characters a game has shown. When the texture is full it starts again empty: a screen shows few characters, and
/// they are quick to draw again.
class GlyphAtlas {
public:
    struct Glyph {
        /// None when the character has no shape.
        SDL_Texture* texture = nullptr;
        SDL_Rect area{};
    };

    GlyphAtlas(SDL_Renderer& renderer, TtfFonts& fonts);

    /// Valid until the next call.
    Glyph glyph(FontFace face, char32_t character, int pixels);

private:
    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        int y = 0, height = 0, width = 0;
    };

    /// Where a glyph of that size can go, with room around it; empties the texture when it is full.
    SDL_Point place(int width, int height);
    std::optional<SDL_Point> placeOnShelf(int width, int height);
    void empty(int side);

    SDL_Renderer& renderer_;
    TtfFonts& fonts_;
    sdl::Unique<SDL_Texture> texture_;
    int side_ = 0;
    std::vector<Shelf> shelves_;
    std::map<std::tuple<FontFace, char32_t, int>, Glyph> glyphs_;
};

}  // namespace kuorimo

#pragma once

#include "backends/desktop/GlyphAtlas.h"
#include "backends/desktop/Textures.h"

namespace kuorimo {

/// Draws a draw list into a window, with the device's screen fitted whole between black bars.
class Canvas {
public:
    /// `view` is the device's screen in stage units.
    Canvas(SDL_Window& window, TtfFonts& fonts, const Rect& view);

    /// `watched` is false behind the curtain; see `Textures::beginDrawing`.
    void draw(const DrawList& list, bool watched = true);
    /// Decodes ahead the pictures that a scene holds but does not show yet; see `Textures::prepare`.
    void prepare(const std::vector<BitmapDataPtr>& pictures) { textures_.prepare(pictures); }
    bool isDecodingAhead() const { return textures_.isDecodingAhead(); }
    void present() { SDL_RenderPresent(renderer_.get()); }
    /// Saves what was drawn and not yet presented.
    void savePng(const std::filesystem::path& file);

    /// From stage units to the coordinates of a surface of that size.
    Matrix fit(int width, int height) const;

private:
    void paint(const DrawState& state, const Rect& box, const FillPaint& fill);
    void paint(const DrawState& state, const Rect& box, const BitmapPaint& image);
    void paint(const DrawState& state, const Rect& box, const GlyphPaint& glyph);
    /// The height at which a character in `box` is drawn, in pixels of the screen.
    static int glyphPixels(const Matrix& matrix, const Rect& box);
    /// `source` is the part of the texture to draw, in fractions of its size.
    void quad(SDL_Texture* texture, const Matrix& matrix, const Rect& box, SDL_Color color,
              const SDL_FRect& source = {0, 0, 1, 1});

    sdl::Unique<SDL_Renderer> renderer_;
    Textures textures_;
    GlyphAtlas glyphs_;
    Rect view_;
};

}  // namespace kuorimo

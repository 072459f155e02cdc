/*
 * Keeps one open font for each typeface and switches its size on demand, since measuring and
 * drawing share the handle. Widths are measured once per character and cached as fractions of an
 * em, while glyphs are rendered anew on each call.
 */
#include "backends/desktop/TtfFonts.h"

#include <SDL_ttf.h>

#include "backends/desktop/Sdl.h"

namespace kuorimo {
namespace {

constexpr int kMeasuringPixels = 256;

}  // namespace

struct TtfFonts::Font {
    explicit Font(const std::filesystem::path& file) {
        // SDL_ttf counts its starts, so each font pairs its own with the destructor's TTF_Quit,
        // which must come after the font is closed.
        TTF_Init();
        handle = TTF_OpenFont(file.c_str(), pixels);
        if (handle == nullptr) sdl::fail("cannot load the font " + file.string());
        TTF_SetFontHinting(handle, TTF_HINTING_NONE);
    }
    ~Font() {
        TTF_CloseFont(handle);
        TTF_Quit();
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixels = kMeasuringPixels;
    TTF_Font* handle;
};

TtfFonts::TtfFonts(const std::filesystem::path& folder) {
    fonts_[FontFace::Mincho] = std::make_unique<Font>(folder / "BIZUDMincho-Regular.ttf");
    fonts_[FontFace::Gothic] = std::make_unique<Font>(folder / "BIZUDGothic-Regular.ttf");
}

TtfFonts::~TtfFonts() = default;

TtfFonts::Font& TtfFonts::font(FontFace face, int pixels) {
    Font& font = *fonts_.at(face);
    // Drawing leaves the font at its last size, so measuring has to ask for its own again.
    if (font.pixels != pixels) TTF_SetFontSize(font.handle, font.pixels = pixels);
    return font;
}

double TtfFonts::advance(FontFace face, char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace({face, character});
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(font(face, kMeasuringPixels).handle, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 128 pixels at size 256 is stored as 0.5, to be multiplied by any size.
        entry->second = static_cast<double>(pixels) / kMeasuringPixels;
    }
    return entry->second;
}

bool TtfFonts::hasGlyph(FontFace face, char32_t character) {
    return TTF_GlyphIsProvided32(fonts_.at(face)->handle, character) != 0;
}

SDL_Surface* TtfFonts::render(FontFace face, char32_t character, int pixels) {
    return TTF_RenderGlyph32_Blended(font(face, pixels).handle, character, {255, 255, 255, 255});
}

}  // namespace kuorimo

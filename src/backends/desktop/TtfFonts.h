#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/Fonts.h"

struct SDL_Surface;

namespace kuorimo {

/// The package's two typefaces, measured at one large size and drawn at any.
class TtfFonts : public Fonts {
public:
    /// Throws when a font is missing.
    explicit TtfFonts(const std::filesystem::path& folder);
    ~TtfFonts() override;

    double advance(FontFace face, char32_t character) override;
    bool hasGlyph(FontFace face, char32_t character) override;
    /// A white glyph, one em high, for the caller to free; null when it has no shape.
    SDL_Surface* render(FontFace face, char32_t character, int pixels);

private:
    struct Font;
    Font& font(FontFace face, int pixels);

    std::map<FontFace, std::unique_ptr<Font>> fonts_;
    std::map<std::pair<FontFace, char32_t>, double> advances_;
};

}  // namespace kuorimo

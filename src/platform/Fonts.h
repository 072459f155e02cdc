#pragma once

namespace kuorimo {

enum class FontFace { Mincho, Gothic };

/// Measures characters independently of any window, so that lines break alike everywhere.
class Fonts {
public:
    virtual ~Fonts() = default;
    /// The width of a character as a share of the font size.
    virtual double advance(FontFace face, char32_t character) = 0;
    virtual bool hasGlyph(FontFace face, char32_t character) = 0;
};

}  // namespace kuorimo

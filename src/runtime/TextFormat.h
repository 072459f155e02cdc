#pragma once

#include <cstdint>

#include "platform/Fonts.h"

namespace kuorimo {

enum class TextAlign { Left, Center, Right };

/// How a text field sets its text.
struct TextFormat {
    double size = 28;
    uint32_t color = 0xFFFFFF;
    FontFace face = FontFace::Mincho;
    TextAlign align = TextAlign::Left;
    /// A line's height as a multiple of its largest character.
    double lineSpacing = 1.4;
};

}  // namespace kuorimo

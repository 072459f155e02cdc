#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Geometry.h"

namespace kuorimo {

/// An image and its size in stage units. It is only a reference: the canvas decodes it when it is first drawn and
/// may drop the pixels again while it is not.
struct BitmapData {
    double width = 0, height = 0;
    std::filesystem::path file;
    /// For an image made at run time, in place of a file: rows of `pixelWidth` values 0xAARRGGBB.
    std::vector<uint32_t> pixels = {};
    int pixelWidth = 0;
};
using BitmapDataPtr = std::shared_ptr<const BitmapData>;

/// Each channel becomes channel * multiplier + offset, on a scale of 0 to 255.
struct ColorTransform {
    double red = 1, green = 1, blue = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0;

    bool operator==(const ColorTransform&) const = default;
    /// First `inner`, then this.
    ColorTransform operator*(const ColorTransform& inner) const {
        return {red * inner.red,
                green * inner.green,
                blue * inner.blue,
                red * inner.redOffset + redOffset,
                green * inner.greenOffset + greenOffset,
                blue * inner.blueOffset + blueOffset};
    }
};

/// Where and how something is drawn; `clip` is in stage units.
struct DrawState {
    Matrix matrix;
    Rect clip;
    ColorTransform tint;
    double alpha = 1;
    bool operator==(const DrawState&) const = default;
};

struct FillPaint {
    uint32_t color = 0;
    bool operator==(const FillPaint&) const = default;
};

struct BitmapPaint {
    BitmapDataPtr bitmap;
    bool smoothing = true;
    bool operator==(const BitmapPaint&) const = default;
};

/// One character, whose font size is the height of its box.
struct GlyphPaint {
    char32_t character = 0;
    FontFace face = FontFace::Mincho;
    uint32_t color = 0;
    bool operator==(const GlyphPaint&) const = default;
};

struct DrawCommand {
    DrawState state;
    Rect box;
    std::variant<FillPaint, BitmapPaint, GlyphPaint> paint;
    bool operator==(const DrawCommand&) const = default;
};

/// Everything on the screen, back to front. Two equal lists look the same, so the second need not be drawn.
using DrawList = std::vector<DrawCommand>;

}  // namespace kuorimo

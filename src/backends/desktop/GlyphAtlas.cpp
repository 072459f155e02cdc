#include "backends/desktop/GlyphAtlas.h"

#include <bit>

namespace kuorimo {
namespace {

// Four megabytes, room for some seven hundred characters of the text window.
constexpr int kLeastSide = 1024;
// A transparent texel around each glyph, so that a smoothed edge takes nothing from its neighbour.
constexpr int kGap = 1;
// A glyph goes on a shelf at most a quarter taller than itself.
constexpr double kMostWaste = 1.25;

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer, TtfFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    empty(kLeastSide);
}

GlyphAtlas::Glyph GlyphAtlas::glyph(FontFace face, char32_t character, int pixels) {
    const auto key = std::tuple{face, character, pixels};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const sdl::Unique<SDL_Surface> shape(fonts_.render(face, character, pixels));
    if (!shape) return glyphs_[key] = {};
    const SDL_Point at = place(shape->w, shape->h);
    // The gap is cleared with the glyph, since an earlier one may have been drawn there.
    const auto framed = sdl::own(
        SDL_CreateRGBSurfaceWithFormat(0, shape->w + 2 * kGap, shape->h + 2 * kGap, 32, SDL_PIXELFORMAT_ARGB8888),
        "cannot draw a character");
    SDL_SetSurfaceBlendMode(shape.get(), SDL_BLENDMODE_NONE);
    SDL_Rect inner{kGap, kGap, shape->w, shape->h};
    SDL_BlitSurface(shape.get(), nullptr, framed.get(), &inner);
    const SDL_Rect frame{at.x, at.y, framed->w, framed->h};
    // SDL first draws what is queued with this texture, so the glyphs it replaces still show where they were drawn.
    if (SDL_UpdateTexture(texture_.get(), &frame, framed->pixels, framed->pitch) != 0) {
        sdl::fail("cannot draw a character");
    }
    return glyphs_[key] = {texture_.get(), {at.x + kGap, at.y + kGap, shape->w, shape->h}};
}

SDL_Point GlyphAtlas::place(int width, int height) {
    width += 2 * kGap;
    height += 2 * kGap;
    // Text in a very large window may need a larger texture.
    if (std::max(width, height) > side_)
        empty(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(width, height)))));
    if (const auto at = placeOnShelf(width, height)) return *at;
    empty(side_);
    return *placeOnShelf(width, height);
}

std::optional<SDL_Point> GlyphAtlas::placeOnShelf(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height < height || shelf.height > height * kMostWaste || shelf.width + width > side_) continue;
        shelf.width += width;
        return SDL_Point{shelf.width - width, shelf.y};
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + height > side_) return std::nullopt;
    shelves_.push_back({top, height, width});
    return SDL_Point{0, top};
}

void GlyphAtlas::empty(int side) {
    glyphs_.clear();
    shelves_.clear();
    if (side == side_) return;
    side_ = side;
    texture_ = sdl::own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side),
                        "cannot make a texture for text");
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

}  // namespace kuorimo

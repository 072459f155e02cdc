/*
 * Draws a `DrawList` through an SDL renderer. `draw` fits the stage to the output, gets the
 * textures and characters ready, and then paints the commands in list order, so later ones cover
 * earlier ones. Each `paint` turns its kind of command into a colour, a texture and a matrix for
 * `quad`, the one place where shapes reach SDL. `draw` does not present the picture, so `savePng`
 * can read it back straight afterwards.
 */
#include "backends/desktop/Canvas.h"

#include <SDL_image.h>

#include <array>

namespace kuorimo {
namespace {

Uint8 toByte(double value) {
    // Clamped before the cast, as a tint can leave the range: 300 becomes 255, where a bare cast
    // would wrap round to 44.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// The colour is read as 0xRRGGBB. A red of 128 with a factor of 0.5 and an offset of 10 gives 74.
SDL_Color tinted(uint32_t color, const ColorTransform& tint, double alpha) {
    return {toByte((color >> 16 & 255) * tint.red + tint.redOffset),
            toByte((color >> 8 & 255) * tint.green + tint.greenOffset),
            toByte((color & 255) * tint.blue + tint.blueOffset), toByte(alpha * 255)};
}

SDL_Rect toPixels(const Rect& rect) {
    const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded, not the width, so neighbours meet without a gap: spans of 0 to 10.5
    // and 10.5 to 21 become 0 to 11 and 11 to 21.
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.bottom()) - round(rect.y)};
}

}  // namespace

Canvas::Canvas(SDL_Window& window, TtfFonts& fonts, const Rect& view)
    : renderer_(sdl::own(SDL_CreateRenderer(&window, -1, 0), "cannot draw in the window")),
      textures_(*renderer_),
      glyphs_(*renderer_, fonts),
      view_(view) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Shapes without a texture take their blend mode from the renderer, so translucent fills
    // depend on this.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Matrix Canvas::fit(int width, int height) const {
    // The smaller ratio shows the whole view, centred, with black bars beside it. A 500 by 500
    // view in a 1000 by 500 window gets a scale of 1 and 250 pixels on either side.
    const double scale = std::min(width / view_.width, height / view_.height);
    return {scale, 0, 0, scale, width / 2.0 - view_.center().x * scale, height / 2.0 - view_.center().y * scale};
}

void Canvas::draw(const DrawList& list, bool watched) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Matrix toScreen = fit(width, height);
    // Characters drawn for the first time are made while the new pictures decode.
    textures_.beginDrawing(list, watched, [&] {
        for (const auto& command : list) {
            const auto* glyph = std::get_if<GlyphPaint>(&command.paint);
            if (glyph == nullptr) continue;
            // The size must be worked out just as `paint` does it, or the character would be made
            // at one size here and asked for at another later.
            const int pixels = glyphPixels(toScreen * command.state.matrix, command.box);
            if (pixels >= 1) glyphs_.glyph(glyph->face, glyph->character, pixels);
        }
    });
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const auto& command : list) {
        DrawState state = command.state;
        state.matrix = toScreen * state.matrix;
        // The clip is in stage units, so it goes through `toScreen` alone and not through the
        // command's own matrix.
        const SDL_Rect clip = toPixels(toScreen.apply(state.clip));
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        std::visit([&](const auto& kind) { paint(state, command.box, kind); }, command.paint);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    textures_.endDrawing();
}

void Canvas::paint(const DrawState& state, const Rect& box, const FillPaint& fill) {
    quad(nullptr, state.matrix, box, tinted(fill.color, state.tint, state.alpha));
}

void Canvas::paint(const DrawState& state, const Rect& box, const BitmapPaint& image) {
    const auto& texture = textures_.bitmap(image.bitmap, false);
    SDL_Texture* handle = texture.handle.get();
    // One picture may be drawn smoothed by one command and unsmoothed by the next, so the mode is
    // settled for each draw.
    const auto mode = image.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (SDL_ScaleMode old{}; SDL_GetTextureScaleMode(handle, &old) == 0 && old != mode) {
        SDL_SetTextureScaleMode(handle, mode);
    }
    // A fully opaque picture at full alpha covers what lies beneath it, so blending would change
    // nothing.
    SDL_SetTextureBlendMode(handle, texture.opaque && state.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const ColorTransform& tint = state.tint;
    // White times the factors gives the colour that SDL multiplies the texture by: a factor of 0.5
    // becomes 128. The offsets are left out here.
    quad(handle, state.matrix, box, tinted(0xFFFFFF, {tint.red, tint.green, tint.blue}, state.alpha));

    // A texture can only be multiplied, so offsets are added by a second pass in the image's shape.
    if (tint.redOffset <= 0 && tint.greenOffset <= 0 && tint.blueOffset <= 0) return;
    SDL_Texture* shape = textures_.bitmap(image.bitmap, true).handle.get();
    SDL_SetTextureBlendMode(shape, SDL_BLENDMODE_ADD);
    // Starting from black removes the factors and leaves only the offsets: a red offset of 60 adds
    // 60 wherever the shape is solid, and less at a lower alpha.
    quad(shape, state.matrix, box, tinted(0, tint, state.alpha));
}

int Canvas::glyphPixels(const Matrix& matrix, const Rect& box) {
    // The height of the box on screen: at a plain scale of 1.5, a box 20 units high needs a
    // character of 30 pixels.
    return static_cast<int>(std::lround(box.height * std::hypot(matrix.c, matrix.d)));
}

void Canvas::paint(const DrawState& state, const Rect& box, const GlyphPaint& glyph) {
    const double pixelsPerUnit = std::hypot(state.matrix.c, state.matrix.d);
    const int pixels = glyphPixels(state.matrix, box);
    if (pixels < 1) return;
    const auto shape = glyphs_.glyph(glyph.face, glyph.character, pixels);
    if (shape.texture == nullptr) return;
    // One texel to a pixel, and on the pixel grid, keeps the strokes sharp.
    const Point corner = state.matrix.apply(Point{box.x, box.y});
    const Matrix& m = state.matrix;
    // The character was already made at its final size, so the scale is divided out and only a
    // turn or slant remains. At a scale of 1.5 the matrix returns to 1 and the area is drawn texel
    // for pixel.
    const Matrix placed{m.a / pixelsPerUnit, m.b / pixelsPerUnit,  m.c / pixelsPerUnit,
                        m.d / pixelsPerUnit, std::round(corner.x), std::round(corner.y)};
    int side = 0;
    // Only the height is asked for, and it divides the horizontal positions as well, so the glyph
    // texture has to be square. With a side of 512, a texel position of 128 becomes 0.25.
    SDL_QueryTexture(shape.texture, nullptr, nullptr, &side, nullptr);
    const SDL_Rect& area = shape.area;
    const auto fraction = [&](int texels) { return static_cast<float>(texels) / static_cast<float>(side); };
    quad(shape.texture, placed, {0, 0, 1.0 * area.w, 1.0 * area.h}, tinted(glyph.color, state.tint, state.alpha),
         {fraction(area.x), fraction(area.y), fraction(area.w), fraction(area.h)});
}

void Canvas::quad(SDL_Texture* texture, const Matrix& matrix, const Rect& box, SDL_Color color,
                  const SDL_FRect& source) {
    // The corners run round the box, and the two triangles share the diagonal from corner 0 to
    // corner 2. Each corner goes through the matrix by itself, so turned and slanted boxes work
    // too.
    constexpr std::array<SDL_FPoint, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> vertices{};
    std::ranges::transform(kCorners, vertices.begin(), [&](SDL_FPoint corner) {
        const Point at = matrix.apply(Point{box.x + corner.x * box.width, box.y + corner.y * box.height});
        const SDL_FPoint texel{source.x + corner.x * source.w, source.y + corner.y * source.h};
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, color, texel};
    });
    SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), vertices.size(), kTriangles.data(),
                       kTriangles.size());
}

void Canvas::savePng(const std::filesystem::path& file) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const auto surface =
        sdl::own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), "cannot make an image");
    // A null rectangle reads the whole output. If the reading fails, no file is written, and both
    // failures end in the same error.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        sdl::fail("cannot write " + file.string());
    }
}

}  // namespace kuorimo

/*
 * Draws glyphs into an atlas on a software renderer and checks where they land. While there is
 * room, glyphs must lie apart and keep their places; a full texture is begun again, and a glyph
 * too large for it gets a larger one. The places are compared through the areas that the atlas
 * returns.
 */
#include <gmock/gmock.h>

#include "backends/desktop/GlyphAtlas.h"
#include "support/Paths.h"

namespace kuorimo::test {
namespace {

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

int sideOf(SDL_Texture* texture) {
    int side = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &side, nullptr);
    return side;
}

/// Glyphs put side by side in one texture by the software renderer.
struct GlyphAtlasTest : testing::Test {
    TtfFonts fonts{gamePackage() / "fonts"};
    sdl::Unique<SDL_Surface> screen{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::Unique<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(screen.get())};
    // The atlas is built from the renderer and the fonts, so it stands after them and is destroyed
    // before them.
    GlyphAtlas atlas{*renderer, fonts};
};

TEST_F(GlyphAtlasTest, GlyphsTakeTheirOwnPlacesApartAndKeepThem) {
    // Each character once.
    const std::u32string text = U"十歳の夏を、山奥祖母家で過ごした。abc";
    std::vector<SDL_Rect> areas;
    for (const int pixels : {20, 24, 48}) {
        for (const char32_t character : text) areas.push_back(atlas.glyph(FontFace::Mincho, character, pixels).area);
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        const SDL_Rect& area = areas[i];
        EXPECT_GT(area.w * area.h, 0);
        // Areas from 1 to 1023 leave a free edge of one texel all round a texture of 1024.
        EXPECT_GE(area.x, 1);
        EXPECT_GE(area.y, 1);
        EXPECT_LE(area.x + area.w, 1023);
        EXPECT_LE(area.y + area.h, 1023);
        // One texel apart, so that smoothing takes nothing from a neighbour.
        const SDL_Rect framed{area.x - 1, area.y - 1, area.w + 2, area.h + 2};
        for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(overlap(framed, areas[j])) << i << " " << j;
    }
    const auto again = atlas.glyph(FontFace::Mincho, U'夏', 24);
    // The areas run through the whole text once per size, so the 24 pixel ones begin at
    // text.size(), and 夏 is at index 3 of the text.
    EXPECT_EQ(again.area.x, areas[text.size() + 3].x);
    EXPECT_EQ(again.area.y, areas[text.size() + 3].y);
}

TEST_F(GlyphAtlasTest, AFullTextureStartsAgainAndATooLargeGlyphEnlargesIt) {
    const auto first = atlas.glyph(FontFace::Gothic, U'あ', 200);
    SDL_Rect latest{};
    // Far more large glyphs than one texture holds.
    for (char32_t character = U'ぁ'; character <= U'ゖ'; ++character) {
        latest = atlas.glyph(FontFace::Gothic, character, 200).area;
        EXPECT_LE(latest.y + latest.h, 1024);
    }
    // The first glyph was drawn again, elsewhere, when the texture started again.
    const auto redrawn = atlas.glyph(FontFace::Gothic, U'あ', 200);
    EXPECT_FALSE(redrawn.area.x == first.area.x && redrawn.area.y == first.area.y);
    EXPECT_FALSE(overlap(redrawn.area, latest));

    const auto huge = atlas.glyph(FontFace::Mincho, U'夏', 1500);
    ASSERT_NE(huge.texture, nullptr);
    // 1500 pixels do not fit into 1024, so the side must have grown to at least 2048.
    EXPECT_GE(sideOf(huge.texture), 2048);
    EXPECT_LE(huge.area.x + huge.area.w, sideOf(huge.texture));
}

}  // namespace
}  // namespace kuorimo::test

#include <gmock/gmock.h>

#include "backends/desktop/Textures.h"
#include "support/Paths.h"

namespace kuorimo::test {
namespace {

/// Textures made by the software renderer on a surface, with a picture of the game copied where a test can remove it.
struct TexturesTest : testing::Test {
    TexturesTest() { std::filesystem::copy_file(gamePackage() / "art/TextWindow/0.webp", picture); }

    BitmapDataPtr fromFile() const { return fromFile(picture); }
    static BitmapDataPtr fromFile(const std::filesystem::path& file) {
        return std::make_shared<const BitmapData>(BitmapData{10, 10, file});
    }
    static BitmapDataPtr made(int width, int height) {
        return std::make_shared<const BitmapData>(
            BitmapData{1.0 * width, 1.0 * height, {}, std::vector<uint32_t>(width * height, 0xFF00FF00), width});
    }
    /// Three copies of a full picture, of which only two fit among the unseen ones.
    std::vector<BitmapDataPtr> fullPictures() const {
        std::vector<BitmapDataPtr> large;
        for (const char* name : {"a.webp", "b.webp", "c.webp"}) {
            std::filesystem::copy_file(gamePackage() / "art/StageObj_1_4/0.webp", folder.path() / name);
            large.push_back(fromFile(folder.path() / name));
        }
        return large;
    }
    /// Draws the images as one frame would, and answers their textures' sizes.
    std::vector<std::pair<int, int>> draw(const std::vector<BitmapDataPtr>& images, bool watched = true) {
        DrawList list;
        for (const auto& image : images) list.push_back({{}, {0, 0, 10, 10}, BitmapPaint{image, true}});
        textures.beginDrawing(list, watched);
        std::vector<std::pair<int, int>> sizes;
        for (const auto& image : images) {
            const auto& texture = textures.bitmap(image, false);
            sizes.emplace_back(texture.width, texture.height);
        }
        textures.endDrawing();
        return sizes;
    }

    TempFolder folder;
    const std::filesystem::path picture = folder.path() / "picture.webp";
    TtfFonts fonts{gamePackage() / "fonts"};
    sdl::Unique<SDL_Surface> screen{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::Unique<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(screen.get())};
    Textures textures{*renderer, fonts};
};

TEST_F(TexturesTest, AFileShownAgainByTheNextSceneIsNotDecodedAgain) {
    const auto first = draw({fromFile()});
    // Once the file is gone, only the kept texture can show it.
    std::filesystem::remove(picture);
    EXPECT_EQ(draw({fromFile()}), first);
    EXPECT_EQ(draw({fromFile(), fromFile()}), (std::vector{first[0], first[0]}));
}

TEST_F(TexturesTest, ImagesMadeAtRunTimeAreNeverTakenForEachOther) {
    EXPECT_EQ(draw({made(2, 3), made(4, 5)}), (std::vector<std::pair<int, int>>{{2, 3}, {4, 5}}));
    EXPECT_EQ(draw({made(6, 7)}), (std::vector<std::pair<int, int>>{{6, 7}}));
    const auto kept = made(8, 9);
    EXPECT_EQ(draw({kept, fromFile()}).front(), (std::pair{8, 9}));
    EXPECT_EQ(draw({kept}).front(), (std::pair{8, 9}));
}

TEST_F(TexturesTest, APictureNotYetShownIsDecodedAheadOnce) {
    const std::filesystem::path copy = folder.path() / "copy.webp";
    std::filesystem::copy_file(picture, copy);
    const auto size = draw({fromFile(copy)}).front();
    const auto hidden = fromFile();
    textures.prepare({made(2, 2), hidden});
    EXPECT_TRUE(textures.isDecodingAhead());
    while (textures.isDecodingAhead()) textures.prepare({hidden});
    // Once the file is gone, only a texture made ahead can show it.
    std::filesystem::remove(picture);
    EXPECT_EQ(draw({hidden}).front(), size);
}

TEST_F(TexturesTest, PicturesAreDecodedAheadWhileThoseNotYetDrawnLeaveRoom) {
    auto large = fullPictures();
    const auto prepareAll = [&](const std::vector<BitmapDataPtr>& pictures) {
        do textures.prepare(pictures);
        while (textures.isDecodingAhead());
    };
    prepareAll(large);
    textures.prepare(large);
    // Two full pictures wait to be drawn, and the third must wait for them.
    EXPECT_FALSE(textures.isDecodingAhead());
    // Once their scene has gone, they take no room.
    const auto next = fromFile();
    textures.prepare({next});
    EXPECT_FALSE(textures.isDecodingAhead());
    large.clear();
    textures.prepare({next});
    EXPECT_TRUE(textures.isDecodingAhead());
}

TEST_F(TexturesTest, PicturesDecodedAheadAreNotPushedOutByThoseShownSince) {
    const auto large = fullPictures();
    const std::vector ahead{large[0], large[1]};
    do textures.prepare(ahead);
    while (textures.isDecodingAhead());
    draw({large[2]});
    draw({});
    // All three are unseen now, more than there is room for, but only the one already shown may go.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(file);
    EXPECT_NO_THROW(draw(ahead));
}

TEST_F(TexturesTest, ARetiredPictureThatAWatchedDrawingWaitedForIsKeptLongest) {
    const auto large = fullPictures();
    draw({fromFile(large[0]->file)});
    draw({fromFile(large[1]->file)}, false);
    // Both retired, with room for one: the later one goes, since it was decoded behind the curtain.
    draw({});
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(file);
    EXPECT_NO_THROW(draw({fromFile(large[0]->file)}));
    EXPECT_THROW(draw({fromFile(large[1]->file)}), std::runtime_error);
}

TEST_F(TexturesTest, APictureThatLostItsTextureIsNotDecodedAheadAgain) {
    const auto large = fullPictures();
    draw(large);
    draw({});
    textures.prepare(large);
    EXPECT_FALSE(textures.isDecodingAhead());
    // One of them was forgotten indeed.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(file);
    EXPECT_THROW(draw(large), std::runtime_error);
}

}  // namespace
}  // namespace kuorimo::test

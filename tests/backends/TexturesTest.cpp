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
            BitmapData{1.0 * width,
                       1.0 * height,
                       {},
                       std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xFF00FF00),
                       width});
    }
    /// Copies of a full picture, each a file of its own.
    std::vector<BitmapDataPtr> fullPictures(int count = 3) const {
        std::vector<BitmapDataPtr> large;
        for (int i = 0; i < count; ++i) {
            const auto file = folder.path() / ("full" + std::to_string(i) + ".webp");
            std::filesystem::copy_file(gamePackage() / "art/StageObj_1_4/0.webp", file);
            large.push_back(fromFile(file));
        }
        return large;
    }
    void removeFiles() const {
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(file);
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
    sdl::Unique<SDL_Surface> screen{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::Unique<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(screen.get())};
    Textures textures{*renderer};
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

TEST_F(TexturesTest, PicturesDecodedAheadAreTheLastToGiveWay) {
    const auto large = fullPictures(8);
    const std::vector ahead{large[0], large[1]};
    do textures.prepare(ahead);
    while (textures.isDecodingAhead());
    // Each is shown once and stays in use: the eighth picture in all takes more room than there is.
    for (size_t i = 2; i < large.size(); ++i) draw({large[i]});
    removeFiles();
    EXPECT_NO_THROW(draw(ahead));
    EXPECT_THROW(draw({large[2]}), std::runtime_error);
}

TEST_F(TexturesTest, APictureLooksTheSameWhetherDecodedAheadInAFrameOrWhenDrawn) {
    // The texture's own pixels, as the screen shows them copied unblended.
    const auto shown = [&](const Textures::Texture& texture) {
        SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.handle.get(), nullptr, nullptr);
        SDL_RenderFlush(renderer.get());
        const auto* pixels = static_cast<const uint32_t*>(screen->pixels);
        return std::vector<uint32_t>(pixels, pixels + static_cast<ptrdiff_t>(screen->w) * screen->h);
    };
    Textures whenDrawn{*renderer};
    const auto drawn = shown(whenDrawn.bitmap(fromFile(), false));
    EXPECT_GT(std::ranges::count_if(drawn, [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; }), 1000);

    Textures inAFrame{*renderer};
    const auto image = fromFile();
    inAFrame.beginDrawing({{{}, {0, 0, 10, 10}, BitmapPaint{image, true}}}, true);
    EXPECT_EQ(shown(inAFrame.bitmap(image, false)), drawn);

    Textures ahead{*renderer};
    const auto hidden = fromFile();
    do ahead.prepare({hidden});
    while (ahead.isDecodingAhead());
    std::filesystem::remove(picture);
    EXPECT_EQ(shown(ahead.bitmap(hidden, false)), drawn);
}

/// Textures with room for one full picture beside another being decoded, which holds both its picture and its texture.
struct CrampedTexturesTest : TexturesTest {
    Textures cramped{*renderer, 5'500'000};
    const std::vector<BitmapDataPtr> large = fullPictures();

    /// A new image of the file, as the next scene would make, unless `image` is given.
    void draw(const std::filesystem::path& file, bool watched = true, BitmapDataPtr image = nullptr) {
        if (!image) image = fromFile(file);
        cramped.beginDrawing({{{}, {0, 0, 10, 10}, BitmapPaint{image, true}}}, watched);
        cramped.bitmap(image, false);
        cramped.endDrawing();
    }
    /// New images of the files in one watched drawing, as a heavy scene would show them.
    void drawTogether(const std::vector<BitmapDataPtr>& pictures) {
        DrawList list;
        std::vector<BitmapDataPtr> images;
        for (const auto& picture : pictures) {
            images.push_back(fromFile(picture->file));
            list.push_back({{}, {0, 0, 10, 10}, BitmapPaint{images.back(), true}});
        }
        cramped.beginDrawing(list, true);
        for (const auto& image : images) cramped.bitmap(image, false);
        cramped.endDrawing();
    }
};

TEST_F(CrampedTexturesTest, ThePictureLongestUnseenMakesRoomForTheNext) {
    for (const auto& picture : large) draw(picture->file);
    removeFiles();
    EXPECT_NO_THROW(draw(large[2]->file));
    EXPECT_NO_THROW(draw(large[1]->file));
    EXPECT_THROW(draw(large[0]->file), std::runtime_error);
}

TEST_F(CrampedTexturesTest, ARetiredPictureThatAWatchedDrawingWaitedForIsKeptLongest) {
    draw(large[0]->file);
    draw(large[1]->file, false);
    // Room for the third takes one of the first two: the later one, since it was decoded behind the curtain.
    draw(large[2]->file);
    removeFiles();
    EXPECT_NO_THROW(draw(large[0]->file));
    EXPECT_THROW(draw(large[1]->file), std::runtime_error);
}

TEST_F(CrampedTexturesTest, PicturesBehindTheCurtainThatDoNotFitTogetherAreAllDrawn) {
    DrawList list;
    for (const auto& picture : large) list.push_back({{}, {0, 0, 10, 10}, BitmapPaint{picture, true}});
    int meanwhile = 0;
    cramped.beginDrawing(list, false, [&] { ++meanwhile; });
    removeFiles();
    for (const auto& picture : large) {
        const auto& texture = cramped.bitmap(picture, false);
        EXPECT_EQ(std::pair(texture.width, texture.height), std::pair(960, 1905));
    }
    cramped.endDrawing();
    EXPECT_EQ(meanwhile, 1);
}

TEST_F(CrampedTexturesTest, APictureInUseDoesNotGiveWayToOneDecodedAhead) {
    draw(large[0]->file, true, large[0]);
    cramped.prepare({large[1]});
    EXPECT_TRUE(cramped.isDecodingAhead());
    while (cramped.isDecodingAhead()) cramped.prepare({large[1]});
    // Both are held, one unseen and one decoded ahead: the third must wait.
    cramped.prepare({large[2]});
    EXPECT_FALSE(cramped.isDecodingAhead());
    removeFiles();
    EXPECT_NO_THROW(draw(large[0]->file, true, large[0]));
    EXPECT_NO_THROW(draw(large[1]->file, true, large[1]));
}

TEST_F(CrampedTexturesTest, APictureThatLostItsTextureIsNotDecodedAheadAgain) {
    // All three stay in use, and the third takes the place of the first.
    for (const auto& picture : large) draw(picture->file, true, picture);
    cramped.prepare({large[0]});
    EXPECT_FALSE(cramped.isDecodingAhead());
    removeFiles();
    EXPECT_THROW(draw(large[0]->file, true, large[0]), std::runtime_error);
}

TEST_F(CrampedTexturesTest, AFileThatScenesWaitedForComesBackInPlaceOfOnesThatMatterLess) {
    // Two scenes waited for the first; a heavier drawing of the others pushed it out, and has gone.
    draw(large[0]->file);
    draw(large[0]->file);
    drawTogether({large[1], large[2]});
    cramped.prepare({});
    EXPECT_TRUE(cramped.isDecodingAhead());
    while (cramped.isDecodingAhead()) cramped.prepare({});
    removeFiles();
    EXPECT_NO_THROW(draw(large[0]->file));
}

TEST_F(CrampedTexturesTest, AMissedFileDoesNotPushOutOnesThatMatterAsMuch) {
    draw(large[0]->file);
    draw(large[0]->file);
    // The others too are shown by two scenes, and later.
    drawTogether({large[1], large[2]});
    drawTogether({large[1], large[2]});
    cramped.prepare({});
    EXPECT_FALSE(cramped.isDecodingAhead());
    removeFiles();
    EXPECT_THROW(draw(large[0]->file), std::runtime_error);
}

}  // namespace
}  // namespace kuorimo::test

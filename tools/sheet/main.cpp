/*
 * Makes one picture of a whole story, with a column for each chapter and a row for each moment.
 * Each chapter is played in turn by its own driver and player, and its screenshots pass through
 * one scratch file before being scaled into the shared sheet.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include "backends/desktop/Sdl.h"
#include "chapters/ChapterTable.h"
#include "drive/Player.h"
#include "drive/TempFolder.h"
#include "story/Catalogue.h"

namespace kuorimo {
namespace {

// A stage of 640 by 1120 scaled by 0.6 fills a cell exactly.
constexpr int kCellWidth = 384, kCellHeight = 672, kMoments = 3;

/// Plays one chapter and pastes it into a column of the sheet: at the story, the question and the answer.
void addChapter(SDL_Surface& sheet, int story, int chapter, const std::filesystem::path& scratch) {
    Options options;
    // A data folder for each chapter keeps one playthrough's save out of the next.
    options.dataDir = scratch / std::to_string(chapter);
    options.play = {story, chapter};
    Driver driver(options);
    Player player(driver);
    int moment = 0;
    const auto paste = [&] {
        if (const auto failure = driver.shot(scratch / "shot.png")) throw std::runtime_error(*failure);
        const auto shot = sdl::own(IMG_Load((scratch / "shot.png").c_str()), "cannot read a screenshot");
        // The stretch below needs both surfaces in the same format.
        const auto wide = sdl::own(SDL_ConvertSurface(shot.get(), sheet.format, 0), "cannot convert a screenshot");
        // The third paste of chapter 2 lands at x 384, y 1344; `moment` then moves on.
        const SDL_Rect cell{(chapter - 1) * kCellWidth, moment++ * kCellHeight, kCellWidth, kCellHeight};
        SDL_SoftStretchLinear(wide.get(), nullptr, &sheet, &cell);
    };

    player.awaitScene("PlayScene");
    player.wait(15 * Runtime::kFrameRate);
    paste();
    player.readToQuestion();
    player.wait(5 * Runtime::kFrameRate);
    paste();
    // The chapter ended without a question, so its third cell stays blank.
    if (player.sees("ResultPop")) return;
    player.answer(std::max(1, findChapter(story, chapter).onlyRight));
    player.tapUntil("nextButton", [&] { return driver.find("textObjC") || player.sees("ResultPop"); });
    player.wait(15 * Runtime::kFrameRate);
    paste();
}

}  // namespace
}  // namespace kuorimo

int main(int argc, char** argv) try {
    using namespace kuorimo;
    if (argc != 3) throw std::runtime_error("usage: kuorimo-sheet STORY OUTPUT.png");
    const int story = findChapter(std::atoi(argv[1]), 1).story;
    // Extra chapters are numbered on after the regular ones: 5 and 2 would give chapters 1 to 7
    // and a sheet 2688 wide.
    const int chapters = Catalogue::getChapterNum(story) + Catalogue::getExtraChapterNum(story);
    const auto sheet = sdl::own(
        SDL_CreateRGBSurfaceWithFormat(0, chapters * kCellWidth, kMoments * kCellHeight, 32, SDL_PIXELFORMAT_RGB888),
        "cannot make the sheet");
    const TempFolder scratch;
    for (int chapter = 1; chapter <= chapters; ++chapter) addChapter(*sheet, story, chapter, scratch.path());
    if (IMG_SavePNG(sheet.get(), argv[2]) != 0) sdl::fail(std::string("cannot write ") + argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "kuorimo-sheet: {}\n", error.what());
    return 1;
}

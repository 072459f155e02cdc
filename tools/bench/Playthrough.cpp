#include "app/Main.h"
#include "backends/desktop/Canvas.h"
#include "backends/desktop/SystemClock.h"
#include "bench/Measure.h"
#include "chapters/ChapterTable.h"
#include "drive/Player.h"
#include "drive/TempFolder.h"

namespace kuorimo {

/// Plays every chapter on the virtual clock, timing each frame's logic and drawing a sample of the frames.
void measurePlaythrough() {
    constexpr int kDrawEvery = 12;
    const TempFolder folder;
    const SystemClock clock;
    const sdl::Video video;
    const auto window = sdl::own(SDL_CreateWindow("", 0, 0, 640, 1120, 0), "no window");
    Options options;
    options.dataDir = folder.path();
    Driver driver(options);
    Runtime& runtime = driver.runtime();
    Canvas canvas(*window, driver.session().fonts(), runtime.visibleArea());
    const Main& game = driver.session().game();

    std::vector<double> logicMs, drawMs, changeMs;
    double frameStartMs = 0;
    const Owner timing;
    runtime.enterFrame.connect(
        timing, [&] { frameStartMs = clock.elapsedMs(); }, 1);
    Player player(driver);
    player.onFrame = [&] {
        const auto list = runtime.drawList();
        const double drawStartMs = clock.elapsedMs();
        const bool changing = game.sceneController().isCurtainShown();
        if (!changing) logicMs.push_back(drawStartMs - frameStartMs);
        if (!changing && logicMs.size() % kDrawEvery != 0) return;
        canvas.draw(list);
        // Reading a pixel waits for the drawing to finish.
        const SDL_Rect corner{0, 0, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(SDL_GetRenderer(window.get()), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        changing ? changeMs.push_back(clock.elapsedMs() - frameStartMs)
                 : drawMs.push_back(clock.elapsedMs() - drawStartMs);
    };

    player.awaitScene("TitleScene");
    int played = 0;
    for (const auto& plan : chapterTable()) {
        game.context().pro.select(plan.story, plan.chapter);
        game.context().app.toScene(SceneId::Play);
        player.awaitScene("PlayScene");
        player.clearChapter();
        if (++played == 10) report("peak memory after 10 chapters", peakMegabytes(), "MB");
    }
    report("peak memory after 102 chapters", peakMegabytes(), "MB");
    report("a frame's logic, 99th percentile", percentile(logicMs, 0.99), "ms");
    report("a frame's drawing, median", percentile(drawMs, 0.5), "ms");
    report("a frame's drawing, 99th percentile", percentile(drawMs, 0.99), "ms");
    report("slowest scene, built and first drawn", percentile(changeMs, 1), "ms");
}

}  // namespace kuorimo

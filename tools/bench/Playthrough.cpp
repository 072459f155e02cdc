#include <set>
#include <thread>

#include "app/Main.h"
#include "backends/desktop/Canvas.h"
#include "backends/desktop/LeanMemory.h"
#include "backends/desktop/SystemClock.h"
#include "bench/Measure.h"
#include "chapters/ChapterTable.h"
#include "drive/Player.h"
#include "drive/TempFolder.h"

namespace kuorimo {
namespace {

constexpr int kDrawEvery = 12;
constexpr double kFrameMs = 1000.0 / Runtime::kFrameRate;

/// Weak, so that the canvas still sees which pictures nothing else holds, and no address is mistaken for another.
using Pictures = std::set<std::weak_ptr<const BitmapData>, std::owner_less<>>;

Pictures picturesOf(const DrawList& list) {
    Pictures pictures;
    for (const auto& command : list) {
        if (const auto* image = std::get_if<BitmapPaint>(&command.paint)) pictures.insert(image->bitmap);
    }
    return pictures;
}

/// Plays every chapter on the virtual clock, timing each frame's logic and drawing the frames. Drawing all of them
/// would take long, so it draws every frame that shows a picture the last drawing did not, since that is where a
/// picture is decoded, and one in twelve of the others, each standing for twelve. While a picture is decoded ahead,
/// each frame lasts its full time, as in the window.
class Playthrough {
public:
    Playthrough() : window_(sdl::own(SDL_CreateWindow("", 0, 0, 640, 1120, 0), "no window")) {
        options_.dataDir = folder_.path();
        driver_.emplace(options_);
        canvas_.emplace(*window_, driver_->session().fonts(), driver_->runtime().visibleArea());
        driver_->runtime().enterFrame.connect(
            timing_, [this] { frameStartMs_ = clock_.elapsedMs(); }, 1);
        player_.emplace(*driver_);
        player_->onFrame = [this] { onFrame(); };
    }

    void run() {
        const Main& game = driver_->session().game();
        player_->awaitScene("TitleScene");
        const auto& chapters = chapterTable();
        for (size_t played = 0; played < chapters.size(); ++played) {
            play(chapters[played].story, chapters[played].chapter);
            if (played + 1 == 10) report("peak memory after 10 chapters", peakMegabytes(), "MB");
        }
        report("peak memory after 102 chapters", peakMegabytes(), "MB");
        resetPeakMemory();
        for (size_t played = 0; played < 10; ++played) play(chapters[played].story, chapters[played].chapter);
        report("peak memory over the first 10 chapters again, after 102", peakMegabytes(), "MB");
        for (const SceneId id : {SceneId::StageSelect, SceneId::DescriptList, SceneId::Title}) {
            building_ = nameOf(id);
            game.context().app.toScene(id);
            player_->awaitScene(nameOf(id));
        }

        report("a frame's logic, 99th percentile", logicMs_.percentile(0.99), "ms");
        report("a frame's drawing, median", drawMs_.percentile(0.5), "ms");
        report("a frame's drawing, 99th percentile", drawMs_.percentile(0.99), "ms");
        report(fmt::format("frames of {} outside the curtain whose logic and drawing outlast {:.1f} ms", frames_,
                           kFrameMs),
               lateFrames_);
        for (const auto& [scene, ms] : slowestChangeMs_) report("slowest frame building " + scene, ms, "ms");
    }

private:
    void play(int story, int chapter) {
        const Main& game = driver_->session().game();
        building_ = nameOf(SceneId::Play);
        game.context().pro.select(story, chapter);
        game.context().app.toScene(SceneId::Play);
        player_->awaitScene("PlayScene");
        player_->clearChapter();
    }

    void onFrame() {
        const auto list = driver_->runtime().drawList();
        const double drawStartMs = clock_.elapsedMs();
        const bool changing = driver_->session().game().sceneController().isCurtainShown();
        if (!changing) {
            ++frames_;
            logicMs_.add(drawStartMs - frameStartMs_);
        }
        auto pictures = picturesOf(list);
        const bool fresh = !std::ranges::includes(drawnPictures_, pictures, std::owner_less<>());
        const bool drawn = changing || fresh || frames_ % kDrawEvery == 0;
        if (drawn) {
            draw(list, !changing);
            drawnPictures_ = std::move(pictures);
        }
        // As the window does on every frame, drawn or not.
        canvas_->prepare(driver_->runtime().pictures());
        const double endMs = clock_.elapsedMs();
        if (changing) {
            double& slowest = slowestChangeMs_[building_];
            slowest = std::max(slowest, endMs - frameStartMs_);
            return;
        }
        // A window waits for the next frame, and a picture decodes ahead meanwhile; the virtual clock waits for
        // nothing.
        if (canvas_->isDecodingAhead()) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(frameStartMs_ + kFrameMs - endMs));
        }
        if (drawn) drawMs_.add(endMs - drawStartMs, fresh ? 1.0 : kDrawEvery);
        lateFrames_ += endMs - frameStartMs_ > kFrameMs ? 1 : 0;
    }

    void draw(const DrawList& list, bool watched) {
        canvas_->draw(list, watched);
        // Reading a pixel waits for the drawing to finish.
        const SDL_Rect corner{0, 0, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(SDL_GetRenderer(window_.get()), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }

    const TempFolder folder_;
    const SystemClock clock_;
    const sdl::Video video_;
    const sdl::Unique<SDL_Window> window_;
    Options options_;
    std::optional<Driver> driver_;
    std::optional<Canvas> canvas_;
    std::optional<Player> player_;
    const Owner timing_;

    std::string building_ = nameOf(SceneId::Title);
    double frameStartMs_ = 0;
    Pictures drawnPictures_;
    int64_t frames_ = 0;
    Histogram logicMs_, drawMs_;
    std::map<std::string, double> slowestChangeMs_;
    int lateFrames_ = 0;
};

}  // namespace

void measurePlaythrough() {
    keepMemoryLean();
    Playthrough().run();
}

}  // namespace kuorimo

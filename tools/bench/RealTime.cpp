/*
 * Measures time, memory and processor use in two runs: a plain SDL window showing one picture, and
 * the whole game in its window. A `Tour` steers the second run: it hears every frame, waits until
 * the curtain is first gone, then books all later steps at once on the game's timers. Its steps
 * and its frame handler share the frame counters, so the booked seconds decide which frames a
 * report covers. The last step asks the runtime to quit.
 */
#include <SDL_image.h>

#include <ctime>

#include "app/Main.h"
#include "backends/MemoryClipboard.h"
#include "backends/SilentAudio.h"
#include "backends/desktop/LeanMemory.h"
#include "backends/desktop/SystemClock.h"
#include "backends/desktop/Window.h"
#include "bench/Measure.h"
#include "drive/TempFolder.h"

namespace kuorimo {

void measureBareWindow() {
    // Made before SDL's video and the window, so that their setup counts in the time reported
    // below.
    const SystemClock clock;
    const sdl::Video video;
    const auto window = sdl::own(SDL_CreateWindow("", 0, 0, 640, 1120, 0), "no window");
    const auto renderer = sdl::own(SDL_CreateRenderer(window.get(), -1, 0), "no renderer");
    const auto picture = sdl::own(
        IMG_LoadTexture(renderer.get(), (packageDirectoryOf({}) / "art/TitleSlide_5/0.webp").c_str()), "no picture");
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    report("bare window: picture shown after", clock.elapsedMs() / 1000, "s");
    report("bare window: peak memory", peakMegabytes(), "MB");
}

namespace {

/// Takes the real window through a fixed series of states, on the game's own timers.
class Tour : public Owner {
public:
    explicit Tour(Session& session) : session_(session), runtime_(session.runtime()), game_(session.game().context()) {
        runtime_.enterFrame.connect(*this, [this] { onFrame(); });
    }

private:
    void onFrame() {
        // Stored before the curtain check, so the first frame after a curtain is compared with the
        // last one under it, not with one from before the scene change.
        const double now = runtime_.clock.elapsedMs(), lastMs = std::exchange(lastFrameMs_, now);
        if (session_.game().sceneController().isCurtainShown()) return;
        // False just once, on the first frame without a curtain, which goes on to book the steps.
        // Later frames are only counted. At 24 frames a second `kLateMs` is 62.5, so a gap of 60
        // ms passes and one of 63 is late.
        if (std::exchange(started_, true)) {
            longestGapMs_ = std::max(longestGapMs_, now - lastMs);
            lateFrames_ += now - lastMs > kLateMs ? 1 : 0;
            return;
        }
        report("title fully shown after", now / 1000, "s");
        // Seconds count from this frame, not from the start of the process. The title is reported
        // before the scene changes at 10.1, and the fling clears the counters at 13, so frames of
        // the change fall into neither report.
        at(10, [this] { reportFrames("on the title, with its slide changes"); });
        at(10.1, [this] { game_.app.toScene(SceneId::StageSelect); });
        at(13, [this] { fling(); });
        at(17, [this] { reportFrames("in a fling of the list"); });
        // Each watch lasts three seconds: this one ends at 21, before the suspension at 22, and
        // the next at 26, before the end at 27. Moving a step must keep them apart.
        watchProcessor(18, "processor on a still screen");
        at(22, [this] { runtime_.deactivated.emit(); });
        watchProcessor(23, "processor while suspended");
        at(27, [this] {
            report("peak memory of the game in its window", peakMegabytes(), "MB");
            runtime_.quit(0);
        });
    }

    void fling() {
        longestGapMs_ = 0;
        lateFrames_ = 0;
        // The whole gesture, 150 units upwards, happens within one call, with no frame between
        // press and release.
        runtime_.pointer.press({320, 800});
        runtime_.pointer.move({320, 650});
        runtime_.pointer.release({320, 650});
    }

    void reportFrames(const std::string& where) {
        // Reading also clears, so the next report starts from zero.
        report("longest frame " + where, std::exchange(longestGapMs_, 0), "ms");
        report(fmt::format("frames {} later than {:.1f} ms", where, kLateMs), std::exchange(lateFrames_, 0));
    }

    void watchProcessor(double from, const char* what) {
        constexpr double kSeconds = 3;
        at(from, [this] { processorTime_ = std::clock(); });
        at(from + kSeconds, [this, what] {
            // `std::clock` adds up the processor time of all threads: 0.15 s used in 3 s gives 5
            // %, and several busy threads can exceed 100 %.
            report(what, 100.0 * static_cast<double>(std::clock() - processorTime_) / CLOCKS_PER_SEC / kSeconds,
                   "% of a core");
        });
    }

    void at(double seconds, std::function<void()> step) {
        runtime_.timers.after(*this, seconds * 1000, std::move(step));
    }

    Session& session_;
    Runtime& runtime_;
    const Context& game_;
    /// Half a frame after its time: a frame that comes later has visibly missed its turn.
    static constexpr double kLateMs = 1.5 * 1000 / Runtime::kFrameRate;

    bool started_ = false;
    double lastFrameMs_ = 0, longestGapMs_ = 0;
    int lateFrames_ = 0;
    std::clock_t processorTime_ = 0;
};

}  // namespace

void measureRealTime() {
    keepMemoryLean();
    const SystemClock clock;
    const sdl::Video video;
    const TempFolder folder;
    MemoryClipboard clipboard;
    SilentAudio audio(clock);
    Options options;
    options.dataDir = folder.path();
    Session session(options, clock, clipboard, audio);
    // Declared after the session, which it refers to, so it is destroyed first; made before the
    // window runs, so it hears the frames from the start.
    const Tour tour(session);
    Window(video, session).run();
}

}  // namespace kuorimo

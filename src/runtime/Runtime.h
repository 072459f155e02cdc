#pragma once

#include <optional>
#include <random>

#include "platform/Clock.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "runtime/Package.h"
#include "runtime/Pointer.h"
#include "runtime/Timers.h"
#include "runtime/Tweens.h"

namespace kuorimo {

/// What the game runs on: the display list, the frame tick, timers, tweens and input. A host feeds it input, calls
/// `update` when `nextUpdateMs` says so, and draws its `drawList`.
class Runtime {
public:
    static constexpr Rect kStage{0, 0, 640, 1120};
    static constexpr int kFrameRate = 24;

    Runtime(const Clock& clock, Fonts& fonts, const Files& files, const DeviceFacts& device, uint32_t seed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Makes a display object. When its last reference goes, its listeners, timers and tweens end at once, but it is
    /// destroyed only at the end of `update`: a handler may drop its own object or scene and carry on.
    template <class T, class... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments) {
        return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), [this](T* object) { retire(object); });
    }

    /// The root of the game's display list, in stage units.
    Sprite& stage() const { return *stage_; }
    /// Lies over the stage, in screen pixels, for what the system shows: ad views, web views, prompts.
    Sprite& systemLayer() const { return *systemLayer_; }
    /// Holds both, in stage units.
    Sprite& screen() const { return *screen_; }
    /// The device's whole screen in stage units, with the stage fitted into its middle.
    const Rect& visibleArea() const { return *screen_->mask; }

    int frameRate() const { return frameRate_; }
    /// At 0, frames and tweens stand still; timers, input and drawing go on.
    void setFrameRate(int rate);

    void quit(int exitCode) { exitCode_ = exitCode; }
    std::optional<int> exitCode() const { return exitCode_; }

    /// Runs the timers, the tweens and the frame that are due.
    void update();
    /// When the next timer or frame is due; nothing while there is neither.
    std::optional<double> nextUpdateMs();
    /// Whether something moves between frames, so that updating at the display's rate is worth it.
    bool isAnimating() const { return frameRate_ > 0 && tweens.isAnyPlaying(); }
    DrawList drawList() const;
    /// Every picture on the screen's display list, also those hidden, transparent or outside the screen: the ones a
    /// canvas may decode before they are drawn.
    std::vector<BitmapDataPtr> pictures() const;
    /// Destroys the display objects that nothing refers to any more. Not to be called from a handler.
    void collect();

private:
    // Declared first so that it is still there while the other members release their objects.
    std::vector<std::unique_ptr<DisplayObject>> retired_;
    std::shared_ptr<Sprite> screen_, stage_, systemLayer_;

public:
    const Clock& clock;
    Fonts& fonts;
    Package package;
    Timers timers;
    Tweens tweens;
    Pointer pointer;
    std::mt19937 random;

    /// Once a frame, after the timelines have moved on.
    Signal<> enterFrame;
    /// The window gained or lost the focus, or is about to close.
    Signal<> activated, deactivated, exiting;

private:
    void retire(DisplayObject* object);

    int frameRate_ = 0;
    double nextFrameMs_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace kuorimo

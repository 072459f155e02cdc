/*
 * Draws into a hidden window and saves the result as a PNG. The constructor prepares SDL and
 * builds the window and canvas, which each `shoot` then reuses.
 */
#include "backends/desktop/Camera.h"

#include "backends/desktop/Canvas.h"

namespace kuorimo {

struct Camera::Offscreen {
    Offscreen(TtfFonts& fonts, const Rect& view)
        : window(sdl::own(SDL_CreateWindow("", 0, 0, static_cast<int>(std::lround(view.width)),
                                           static_cast<int>(std::lround(view.height)), SDL_WINDOW_HIDDEN),
                          "cannot make an offscreen window")),
          canvas(*window, fonts, view) {}

    // The order matters: video must be up before the window is made, and the canvas, which draws
    // in the window, must go first at the end.
    sdl::Video video;
    sdl::Unique<SDL_Window> window;
    Canvas canvas;
};

Camera::Camera(TtfFonts& fonts, const Rect& view) {
    // The driver is chosen when video starts, so this has to precede `Offscreen`. The override
    // priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    offscreen_ = std::make_unique<Offscreen>(fonts, view);
}

Camera::~Camera() = default;

std::optional<std::string> Camera::shoot(const DrawList& list, const std::filesystem::path& file) {
    offscreen_->canvas.draw(list);
    try {
        offscreen_->canvas.savePng(file);
        return std::nullopt;
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
}

}  // namespace kuorimo

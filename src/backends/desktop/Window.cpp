#include "backends/desktop/Window.h"

#include "app/Main.h"
#include "runtime/TextField.h"

namespace kuorimo {
namespace {

// Leaves room for the title bar, which the usable bounds do not count.
constexpr double kShareOfScreen = 0.92;
constexpr int kFallbackRefreshRate = 60;
// SDL notices SIGINT and SIGTERM only when it wakes.
constexpr int kLongestSleepMs = 500;
// How soon a picture decoded ahead is looked for, so that the next can start even on a still screen.
constexpr int kDecodingAheadSleepMs = 10;

sdl::Unique<SDL_Window> openWindow(const Rect& view) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    double scale = 1;
    if (SDL_Rect screen; driver != "offscreen" && SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        scale = kShareOfScreen * std::min(screen.w / view.width, screen.h / view.height);
    }
    return sdl::own(SDL_CreateWindow("クオリモ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(view.width * scale), static_cast<int>(view.height * scale),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                    "cannot open the window");
}

}  // namespace

Window::Window(const sdl::Video&, Session& session)
    : session_(session),
      runtime_(session.runtime()),
      window_(openWindow(runtime_.visibleArea())),
      canvas_(*window_, session.fonts(), runtime_.visibleArea()) {
    SDL_ShowWindow(window_.get());
}

int Window::run() {
    while (!closed_ && !runtime_.exitCode()) {
        session_.update();
        drawIfChanged();
        if (const bool typing = runtime_.pointer.focus() != nullptr; typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        SDL_Event event;
        for (int got = SDL_WaitEventTimeout(&event, millisecondsToSleep()); got != 0; got = SDL_PollEvent(&event)) {
            handle(event);
        }
    }
    if (closed_) session_.close();
    return runtime_.exitCode().value_or(0);
}

int Window::millisecondsToSleep() {
    const double now = runtime_.clock.elapsedMs();
    double wake = std::min(session_.nextUpdateMs().value_or(INFINITY),
                           now + (canvas_.isDecodingAhead() ? kDecodingAheadSleepMs : kLongestSleepMs));
    if (runtime_.isAnimating()) {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
        wake = std::min(wake, shownAtMs_ + 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshRate));
    }
    return static_cast<int>(std::ceil(std::max(0.0, wake - now)));
}

/// SDL also reports the first finger on a touch screen as the left mouse button.
void Window::handle(const SDL_Event& event) {
    const auto& button = event.button;
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (button.button == SDL_BUTTON_LEFT) runtime_.pointer.press(toStage(button.x, button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (button.button == SDL_BUTTON_LEFT) runtime_.pointer.release(toStage(button.x, button.y));
            break;
        case SDL_MOUSEMOTION:
            runtime_.pointer.move(toStage(event.motion.x, event.motion.y));
            break;
        case SDL_TEXTINPUT:
            type(event.text.text);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) type("\b");
            break;
        default:
            break;
    }
}

void Window::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            runtime_.pointer.leave();
            runtime_.deactivated.emit();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime_.activated.emit();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            shown_.reset();
            break;
        default:
            break;
    }
}

void Window::type(const char* text) {
    if (auto* field = runtime_.pointer.focus()) field->type(text);
}

void Window::drawIfChanged() {
    shownAtMs_ = runtime_.clock.elapsedMs();
    if (auto list = runtime_.drawList(); list != shown_) {
        // Dropped first, so that the canvas sees which images nothing refers to any more.
        shown_ = std::move(list);
        canvas_.draw(*shown_, !session_.game().sceneController().isCurtainShown());
        canvas_.present();
    }
    // After drawing, so that a frame that shows a new picture waits for no other.
    canvas_.prepare(runtime_.pictures());
}

Point Window::toStage(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return canvas_.fit(width, height).inverted().apply(Point{x + 0.5, y + 0.5});
}

}  // namespace kuorimo

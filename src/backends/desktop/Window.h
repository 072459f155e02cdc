#pragma once

#include "backends/Session.h"
#include "backends/desktop/Canvas.h"

namespace kuorimo {

/// The game's window: it turns the desktop's events into the session's input, and draws when something changed.
class Window {
public:
    /// The video must have been started, and outlive the window.
    Window(const sdl::Video& video, Session& session);

    /// Runs until the game quits or the window is closed, and answers the exit code.
    int run();

private:
    int millisecondsToSleep();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void type(const char* text);
    /// Draws when something changed, and decodes ahead what is not shown yet.
    void drawIfChanged();
    Point toStage(int x, int y) const;

    Session& session_;
    Runtime& runtime_;
    sdl::Unique<SDL_Window> window_;
    Canvas canvas_;
    std::optional<DrawList> shown_;
    double shownAtMs_ = 0;
    bool closed_ = false;
};

}  // namespace kuorimo

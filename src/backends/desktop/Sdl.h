#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kuorimo::sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Unique = std::unique_ptr<T, Release>;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes ownership of what SDL made, or throws with `what` and SDL's reason when it made nothing.
template <class T>
Unique<T> own(T* made, const std::string& what) {
    if (made == nullptr) fail(what);
    return Unique<T>(made);
}

/// Keeps SDL's video running while it lives.
class Video {
public:
    /// Throws before the game starts, and so before it writes a save, when there is no display to show it on.
    Video() {
        const bool named = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // Probing for a display that nobody named only adds the system's own complaints to ours.
        if (!named && SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
            throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY names one");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // SDL falls back on drawing nowhere; only a driver asked for by name is meant.
        if ((driver == "offscreen" || driver == "dummy") && !named) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            const char* display = SDL_getenv("DISPLAY");
            throw std::runtime_error(std::string("cannot open the display ") +
                                     (display != nullptr ? display : SDL_getenv("WAYLAND_DISPLAY")));
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

}  // namespace kuorimo::sdl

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
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // SDL falls back on drawing nowhere; only a driver asked for by name is meant.
        if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY names one");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

}  // namespace kuorimo::sdl

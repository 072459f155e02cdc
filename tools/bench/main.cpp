#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Measure.h"

int main() {
    using namespace kuorimo;
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    if (SDL_getenv("DISPLAY") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    fmt::print("| what | measured |\n|---|---|\n");
    std::fflush(stdout);
    for (const auto measure : {measureBareWindow, measureRealTime, measurePlaythrough}) {
        if (fork() == 0) {
            measure();
            return 0;
        }
        int status = 0;
        wait(&status);
        if (status != 0) return 1;
    }
    return 0;
}

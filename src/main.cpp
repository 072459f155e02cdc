/*
 * Starts the game in a desktop window. The command line is parsed first, then the video, clock,
 * clipboard and sound objects are built, and a Session over them is given to the Window whose run
 * yields the exit code. A standard exception that escapes is printed and becomes exit code 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "backends/SilentAudio.h"
#include "backends/desktop/FolderLock.h"
#include "backends/desktop/LeanMemory.h"
#include "backends/desktop/OpenAlAudio.h"
#include "backends/desktop/SdlClipboard.h"
#include "backends/desktop/SystemClock.h"
#include "backends/desktop/Window.h"
#include "core/Log.h"

int main(int argc, char** argv) try {
    using namespace kuorimo;
    keepMemoryLean();
    Options options;
    CLI::App app("Kuorimo: 22 Japanese urban legends, each with something wrong in the picture.", "kuorimo");
    addOptions(app, options);
    // The optional is tested, not the number in it, so an exit code of 0 ends the program here
    // too.
    if (const auto exitCode = parseCommandLine(app, argc, argv)) return *exitCode;

    // Locals are destroyed in reverse order, so these outlive the session and window that borrow
    // them.
    const sdl::Video video;
    const SystemClock clock;
    SdlClipboard clipboard;
    std::unique_ptr<Audio> audio = OpenAlAudio::openDevice();
    if (!audio) {
        Log::logWarning("Audio", "There is no sound device; the game runs silent.");
        audio = std::make_unique<SilentAudio>(clock);
    }
    try {
        Session session(options, clock, clipboard, *audio);
        return Window(video, session).run();
    } catch (const FolderInUse&) {
        // Started again from the desktop, where the player sees no console. The system's message box may have no
        // Japanese font.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Kuorimo", "Kuorimo is already running.", nullptr);
        throw;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "kuorimo: {}\n", error.what());
    return 1;
}

#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backends/MemoryClipboard.h"
#include "backends/Session.h"
#include "backends/SilentAudio.h"
#include "backends/VirtualClock.h"
#include "backends/desktop/Camera.h"
#include "drive/GameState.h"

namespace kuorimo {

/// The whole game without a window, on a virtual clock. It acts only as a player can, through the pointer.
class Driver {
public:
    /// Without `audio`, sounds take their time but are not mixed.
    explicit Driver(const Options& options, Audio* audio = nullptr);

    /// Runs one line of the driver's language and answers its result.
    nlohmann::json execute(const std::string& line);

    /// Lets that many twenty-fourths of a second pass, also while the game is suspended.
    void frames(int count);
    void press(Point point);
    void move(Point point);
    void release(Point point);
    void tap(Point point);
    std::optional<Point> find(const std::string& name);
    GameState state() const { return GameState(session_.game()); }
    /// Answers why the file could not be written, if it could not.
    std::optional<std::string> shot(const std::filesystem::path& file);
    void suspend();
    void resume();
    /// Ends the game as closing its window does, and answers the exit code.
    int close();

    Session& session() { return session_; }
    Runtime& runtime() { return session_.runtime(); }
    Clipboard& clipboard() { return clipboard_; }

private:
    nlohmann::json describeState();

    VirtualClock clock_;
    MemoryClipboard clipboard_;
    SilentAudio silence_{clock_};
    Session session_;
    std::optional<Camera> camera_;
};

}  // namespace kuorimo

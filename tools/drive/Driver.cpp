/*
 * Runs a game session from lines of text and answers each in JSON. `execute` only parses and
 * dispatches; the public methods do the work and can equally be called directly. Of these,
 * `frames` alone runs the virtual clock, so whatever a tap sets going over time needs a `frames`
 * after it before it shows.
 */
#include "drive/Driver.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <thread>

#include "backends/desktop/SystemClock.h"
#include "drive/Inspect.h"

namespace kuorimo {
namespace {

using nlohmann::json;

// Succeeds only if the text holds exactly these numbers: for two, `3 4` passes, while `3` and `3 4
// x` fail. An `int` refuses `12.5`, since `.5` is left over. After a failure some numbers may
// already be overwritten.
template <class... Numbers>
bool parse(const std::string& text, Numbers&... numbers) {
    std::istringstream words(text);
    std::string extra;
    return (words >> ... >> numbers) && !(words >> extra);
}

/// Holds the virtual clock back while a real server is at work, or every request would time out.
struct PacedSession {
    Session& session;

    std::optional<double> nextUpdateMs() { return session.nextUpdateMs(); }
    void update() {
        if (session.isWaitingForNetwork()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        session.update();
    }
};

json error(const std::string& text) {
    return {{"error", text}};
}

}  // namespace

// The virtual clock starts at the real time of day. The session takes references to clock,
// clipboard and audio, so those members must stay declared before it.
Driver::Driver(const Options& options, Audio* audio)
    : clock_(SystemClock().epochMs()), session_(options, clock_, clipboard_, audio != nullptr ? *audio : silence_) {}

json Driver::execute(const std::string& line) {
    static const std::map<std::string, void (Driver::*)(Point)> pointerCommands{
        {"press", &Driver::press}, {"move", &Driver::move}, {"release", &Driver::release}, {"tap", &Driver::tap}};
    std::string command, rest;
    std::istringstream words(line);
    // The rest of the line keeps its inner spaces, so `find New Game` looks for both words as one
    // name. Without an argument it stays empty, and a bare `find` or `shot` ends in the last
    // branch as an error.
    std::getline(words >> command >> std::ws, rest);

    if (Point point; pointerCommands.contains(command)) {
        if (!parse(rest, point.x, point.y)) return error(command + " needs X and Y");
        (this->*pointerCommands.at(command))(point);
    } else if (int count = 0; command == "frames") {
        if (!parse(rest, count) || count < 0) return error("frames needs a count");
        frames(count);
    } else if (command == "find" && !rest.empty()) {
        const auto found = find(rest);
        // Finding nothing is no error: it answers `null`.
        return found ? json{{"x", found->x}, {"y", found->y}} : json();
    } else if (command == "shot" && !rest.empty()) {
        if (const auto failure = shot(rest)) return error(*failure);
    } else if (command == "state") {
        return describeState();
    } else if (command == "suspend") {
        suspend();
    } else if (command == "resume") {
        resume();
    } else {
        return error("unknown or incomplete command: " + line);
    }
    // Commands with nothing to tell answer an empty object, distinct from both `null` and an
    // error.
    return json::object();
}

void Driver::frames(int count) {
    PacedSession paced{session_};
    // Frames become milliseconds: 24 of them are 1000, a single one about 41.7.
    clock_.run(paced, count * 1000.0 / Runtime::kFrameRate);
}

void Driver::press(Point point) {
    runtime().pointer.press(point);
}

void Driver::move(Point point) {
    runtime().pointer.move(point);
}

void Driver::release(Point point) {
    runtime().pointer.release(point);
}

void Driver::tap(Point point) {
    // Both fall at the same virtual instant, with no frame between them.
    press(point);
    release(point);
}

std::optional<Point> Driver::find(const std::string& name) {
    return findTapPoint(runtime(), name);
}

std::optional<std::string> Driver::shot(const std::filesystem::path& file) {
    // The camera is made for the first shot and kept for later ones, so a run without shots never
    // builds it.
    if (!camera_) camera_.emplace(session_.fonts(), runtime().visibleArea());
    return camera_->shoot(runtime().drawList(), file);
}

void Driver::suspend() {
    runtime().pointer.leave();
    runtime().deactivated.emit();
}

void Driver::resume() {
    runtime().activated.emit();
}

int Driver::close() {
    // A game that has already quit keeps its exit code and is not closed twice.
    if (!runtime().exitCode()) session_.close();
    return runtime().exitCode().value_or(0);
}

json Driver::describeState() {
    const auto now = state();
    // Absent and empty texts both become `null`, so a reader of the state has one case to test.
    const auto orNull = [](const std::optional<std::string>& text) {
        return text && !text->empty() ? json(*text) : json();
    };
    return {{"scene", orNull(now.scene)}, {"popups", now.popups},       {"story", now.story},
            {"chapter", now.chapter},     {"phase", orNull(now.phase)}, {"texts", visibleTexts(runtime())},
            {"music", orNull(now.music)}, {"effects", now.effects}};
}

}  // namespace kuorimo

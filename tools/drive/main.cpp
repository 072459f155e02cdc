/*
 * Runs the game as a line-based service: options are parsed, a driver is built from them, and each
 * line of standard input is executed and answered on standard output. The loop ends when the input
 * does or when the runtime has an exit code.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>

#include "chapters/ChapterTable.h"
#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "runtime/Clip.h"

namespace {

/// "5-1" is story 5, chapter 1.
std::optional<std::pair<int, int>> parseChapter(std::string_view text) {
    // Takes a number off the front of `text`, so successive calls walk through it: "5-1" becomes
    // "-1", then "1" once the dash is removed, then empty. Anything left over, as in "5-1x",
    // refuses the whole.
    const auto number = [&text](int& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end == text.data()) return false;
        text.remove_prefix(end - text.data());
        return true;
    };
    std::pair<int, int> chapter;
    if (!number(chapter.first) || !text.starts_with('-')) return std::nullopt;
    text.remove_prefix(1);
    if (!number(chapter.second) || !text.empty()) return std::nullopt;
    return chapter;
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace kuorimo;
    Options options;
    std::string symbol;
    CLI::App app(
        "Kuorimo without a window. Reads one command a line and answers each with a line of JSON:\n"
        "frames N, press X Y, move X Y, release X Y, tap X Y, find NAME, state, shot FILE, suspend, resume.\n"
        "Points are in stage units, 640 by 1120; a shot shows the whole screen, so on a taller phone the stage lies\n"
        "in its middle.",
        "kuorimo-drive");
    // Comes before `get_option`, which throws for an option that has not been added yet.
    addOptions(app, options);
    // A driven game must never play on the player's own save.
    app.get_option("--data-dir")->description("Where saves live (default: a fresh folder, removed at the end)");
    app.add_option("--seed", options.seed, "Makes the run repeatable");
    app.add_option_function<std::string>(
           "--play", [&options](const std::string& text) { options.play = parseChapter(text); },
           "Goes from start-up straight to a chapter")
        ->type_name("STORY-CHAPTER")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return parseChapter(text) ? "" : fmt::format("'{}' is no story and chapter, such as 5-1", text);
            },
            ""));
    app.add_option("--symbol", symbol, "Lays one symbol over the screen, to look at it");
    if (const auto exitCode = parseCommandLine(app, argc, argv)) return *exitCode;

    if (options.play) findChapter(options.play->first, options.play->second);
    // Declared before the driver and so destroyed after it: the folder is still there while the
    // driver shuts down. An exception unwinds both before the handler below runs.
    std::optional<TempFolder> scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().path();
    Driver driver(options);
    Runtime& runtime = driver.runtime();
    if (!symbol.empty()) runtime.screen().addChild(runtime.make<Clip>(runtime, symbol));
    // The exit code is tested first, so that a finished game does not block waiting for another
    // line.
    for (std::string line; !runtime.exitCode() && std::getline(std::cin, line);) {
        // Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw on them.
        // `endl` flushes, so a caller on a pipe gets each answer before sending the next command.
        std::cout << driver.execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    return driver.close();
} catch (const std::exception& error) {
    fmt::print(stderr, "kuorimo-drive: {}\n", error.what());
    return 1;
}

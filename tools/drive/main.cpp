#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>

#include "chapters/ChapterTable.h"
#include "drive/Driver.h"
#include "runtime/Clip.h"

int main(int argc, char** argv) try {
    using namespace kuorimo;
    Options options;
    std::string symbol;
    CLI::App app(
        "Kuorimo without a window. Reads one command a line and answers each with a line of JSON:\n"
        "frames N, press X Y, move X Y, release X Y, tap X Y, find NAME, state, shot FILE, suspend, resume.",
        "kuorimo-drive");
    addOptions(app, options);
    app.add_option("--seed", options.seed, "Makes the run repeatable");
    app.add_option("--play", options.play, "Goes from start-up straight to a chapter")
        ->delimiter('-')
        ->type_name("STORY-CHAPTER");
    app.add_option("--symbol", symbol, "Lays one symbol over the screen, to look at it");
    if (const auto exitCode = parseCommandLine(app, argc, argv)) return *exitCode;

    if (options.play) findChapter(options.play->first, options.play->second);
    Driver driver(options);
    Runtime& runtime = driver.runtime();
    if (!symbol.empty()) runtime.screen().addChild(runtime.make<Clip>(runtime, symbol));
    for (std::string line; !runtime.exitCode() && std::getline(std::cin, line);) {
        std::cout << driver.execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    return driver.close();
} catch (const std::exception& error) {
    fmt::print(stderr, "kuorimo-drive: {}\n", error.what());
    return 1;
}

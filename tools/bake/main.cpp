/*
 * Reads the command line into the options of one of two subcommands, bakes or previews
 * accordingly, and turns the outcome into an exit code. A false answer from baking and an escaped
 * exception both end in 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Bakery.h"
#include "bake/Preview.h"

int main(int argc, char** argv) try {
    using namespace kuorimo::bake;
    CLI::App app("Bakes Kuorimo's SVG symbols into the layers and descriptions that the game loads.");
    app.require_subcommand(1);

    BakeFolders folders;
    auto* all = app.add_subcommand("all", "Bake every symbol that changed");
    all->add_option("sources", folders.sources)->required()->check(CLI::ExistingDirectory);
    all->add_option("output", folders.output)->required();
    all->add_option("--cache", folders.cache, "Where baked symbols are kept between builds")->required();

    PreviewOptions options;
    auto* look = app.add_subcommand("preview", "Render one symbol to a PNG");
    look->add_option("source", options.source)->required();
    look->add_option("output", options.output)->required();
    // Without `allow_extra_args(false)` a list option would swallow the words after it: in `--hide
    // a in.svg out.png` the two paths would count as hidden children.
    look->add_option("--hide", options.hidden, "A child to leave out")->allow_extra_args(false);
    look->add_option("--frame", options.frames, "CLIP=N; the symbol itself is \"root\"")->allow_extra_args(false);
    look->add_option("--scale", options.scale, "Pixels per unit");
    look->add_flag("--marks", options.marks, "Outline hit areas, text fields and holders");

    // Returns from `main` itself on a usage error or `--help`. Past it exactly one subcommand was
    // given, so not `all` means `preview`.
    CLI11_PARSE(app, argc, argv);
    if (*all) return bakeAll(folders) ? 0 : 1;
    preview(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "kuorimo-bake: {}\n", error.what());
    return 1;
}

/*
 * Turns the command line and the environment into `Options`, and derives the save and asset
 * folders from them. `addOptions` binds the fields of the given `Options` to the parser, so that
 * object must outlive `parseCommandLine`, which fills it. The two folder functions are meant for
 * afterwards: a folder named by the user wins, and the usual places are tried only when it is
 * empty.
 */
#include "backends/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace kuorimo {

namespace fs = std::filesystem;

void addOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Kuorimo " KUORIMO_VERSION);
    app.add_option("--device", options.device, "The device to act as")
        ->check(CLI::IsMember({"desktop", "iphone", "android"}));
    app.add_option("--data-dir", options.dataDir, "Where saves live (default: $XDG_DATA_HOME/kuorimo)");
    app.add_option("--package", options.package, "The folder of baked assets");
    app.add_option("--api-host", options.servers.apiHost, "Host, and port, of the API server");
    app.add_option("--push-host", options.servers.pushHost, "Host, and port, of the push server");
    app.add_option("--web-site", options.servers.webSite, "Host of the web site with the privacy policy");
    app.add_option("--ca-file", options.caFile, "A certificate to trust for those hosts")->check(CLI::ExistingFile);
    app.add_option("--click-tracker", options.servers.clickTracker,
                   "House-ad links to a host that holds this text stay in the ad");
    // Not an option, which anyone could read in the list of processes.
    if (const char* key = std::getenv("KUORIMO_ATTRIBUTION_KEY")) options.servers.attributionKey = key;
    app.footer("The attribution key is read from the environment variable KUORIMO_ATTRIBUTION_KEY.");
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 2;
    }
}

fs::path dataDirectoryOf(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    // Only an absolute path counts. With `/data` the saves go to `/data/kuorimo`; a relative value
    // is passed over in favour of `HOME`.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return fs::path(data) / "kuorimo";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr) throw std::runtime_error("HOME is not set; name a folder for the saves with --data-dir");
    return fs::path(home) / ".local/share/kuorimo";
}

fs::path packageDirectoryOf(const Options& options) {
    if (!options.package.empty()) return options.package;
    // Two levels above the program: `/usr/bin/kuorimo` gives the prefix `/usr` and so
    // `/usr/share/kuorimo`. If that does not exist, the answer is `/usr/package`, without a check
    // that it is there.
    const auto prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/kuorimo";
    return fs::exists(installed) ? installed : prefix / "package";
}

}  // namespace kuorimo

#include "bake/Bakery.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include "bake/Cutter.h"

namespace kuorimo::bake {
namespace {

namespace fs = std::filesystem;

// Raise this when the same source would bake to something else, so that cached symbols are not used.
constexpr int kFormatVersion = 3;

/// Keeps other bakers out of one cache entry, so that builds running side by side render a symbol once.
class EntryLock {
public:
    explicit EntryLock(const fs::path& entry) : file_(open(entry.c_str(), O_RDONLY)) { flock(file_, LOCK_EX); }
    ~EntryLock() { close(file_); }
    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;

private:
    int file_;
};

std::map<std::string, fs::path> findSymbols(const fs::path& sources) {
    std::map<std::string, fs::path> symbols;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const auto& file = entry.path();
        const std::string name = file.stem();
        if (file.extension() != ".svg" || name.starts_with('_') || file.parent_path().filename() == "common") continue;
        if (const auto [other, isNew] = symbols.emplace(name, file); !isNew) {
            throw std::runtime_error(fmt::format("{} has the same name as {}", file.string(), other->second.string()));
        }
    }
    return symbols;
}

std::string hashOf(const SvgSource& source) {
    const auto text = std::to_string(kFormatVersion) + toText(source.root());
    const std::unique_ptr<gchar, decltype(&g_free)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.c_str(), -1), g_free);
    return hash.get();
}

void bakeSymbol(const fs::path& file, const BakeFolders& folders) {
    const SvgSource source(file);
    const auto hash = hashOf(source);
    const auto output = folders.output / file.stem();
    std::string bakedHash;
    std::ifstream(output / "source.sha1") >> bakedHash;
    if (bakedHash == hash) return;

    const auto entry = folders.cache / hash;
    fs::create_directories(entry);
    const EntryLock lock(entry);
    if (!fs::exists(entry / "symbol.json")) {
        const auto description = Cutter(source, entry).cut();
        // The description appears last and whole: its presence says that the entry is complete.
        if (!(std::ofstream(entry / "symbol.part") << description << std::flush)) {
            throw std::runtime_error("cannot write to " + entry.string());
        }
        fs::rename(entry / "symbol.part", entry / "symbol.json");
    }
    fs::remove_all(output);
    fs::copy(entry, output);
    std::ofstream(output / "source.sha1") << hash;
}

}  // namespace

bool bakeAll(const BakeFolders& folders) {
    const auto symbols = findSymbols(folders.sources);
    fs::create_directories(folders.output);
    // A symbol that is gone goes too; what the baker did not make stays, should the folder be the wrong one.
    for (const auto& baked : fs::directory_iterator(folders.output)) {
        if (!symbols.contains(baked.path().filename()) && fs::exists(baked.path() / "source.sha1")) {
            fs::remove_all(baked);
        }
    }

    const std::vector<std::pair<std::string, fs::path>> queue(symbols.begin(), symbols.end());
    std::atomic<size_t> next = 0;
    std::atomic<bool> sound = true;
    const auto work = [&] {
        for (size_t i = next++; i < queue.size(); i = next++) {
            try {
                bakeSymbol(queue[i].second, folders);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", queue[i].second.string(), error.what());
                sound = false;
            }
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    workers.clear();
    return sound;
}

}  // namespace kuorimo::bake

#include "backends/Options.h"
#include "bench/Measure.h"

namespace kuorimo {

/// What an install holds: the baked assets and the game's program beside them.
void measurePackage() {
    namespace fs = std::filesystem;
    const fs::path package = packageDirectoryOf({});
    uintmax_t bytes = fs::file_size(package.parent_path() / "bin/kuorimo");
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    report("package: assets and program", static_cast<double>(bytes) / 1e6, "MB");
}

}  // namespace kuorimo

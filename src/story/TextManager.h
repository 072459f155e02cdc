#pragma once

#include <map>
#include <string>

#include "runtime/Package.h"

namespace kuorimo {

/// Holds the package's text tables from start-up until they have been parsed.
class TextManager {
public:
    explicit TextManager(const Package& package) : package_(package) {}

    /// Throws when the table is missing.
    void addFile(const std::string& fileName);
    /// With LF line ends and no blank lines at either end; empty for a table not added or already cleared.
    std::string getLoadText(const std::string& fileName) const {
        const auto text = texts_.find(fileName);
        return text != texts_.end() ? text->second : "";
    }
    void clearAllText() { texts_.clear(); }

private:
    const Package& package_;
    std::map<std::string, std::string> texts_;
};

}  // namespace kuorimo

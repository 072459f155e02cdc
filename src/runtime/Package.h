#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/DrawList.h"
#include "platform/Files.h"

namespace kuorimo {

struct SymbolNode;

/// The baked assets. Asking for a symbol or image that is missing or malformed throws an error that names it.
class Package {
public:
    explicit Package(const Files& files);

    std::filesystem::path path(const std::string& relative) const { return files_.packageDirectory() / relative; }
    std::optional<std::string> read(const std::string& relative) const { return files_.read(path(relative)); }

    std::shared_ptr<const SymbolNode> symbol(const std::string& name);
    BitmapDataPtr image(const std::string& name);

private:
    const Files& files_;
    std::map<std::string, std::weak_ptr<const SymbolNode>> symbolsInUse_;
};

}  // namespace kuorimo

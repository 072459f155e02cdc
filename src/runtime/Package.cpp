/*
 * Loads symbols by name from the package directory and shares each parsed tree among its users.
 * The cache holds only weak references, so a tree is freed with its last user and read again on
 * the next request. Images go through the same path, as symbols whose first child carries the
 * bitmap.
 */
#include "runtime/Package.h"

#include <stdexcept>

#include "runtime/Symbol.h"

namespace kuorimo {
namespace {

std::string descriptionOf(const std::string& symbol) {
    return "art/" + symbol + "/symbol.json";
}

}  // namespace

Package::Package(const Files& files) : files_(files) {
    if (!files.exists(path("art"))) {
        throw std::runtime_error("there is no asset package at " + files.packageDirectory().string());
    }
}

std::shared_ptr<const SymbolNode> Package::symbol(const std::string& name) {
    // A new name gets an empty entry here, which locks to null. If loading then fails, the entry
    // stays empty and the next call tries again.
    if (auto known = symbolsInUse_[name].lock()) return known;
    const auto file = path(descriptionOf(name));
    const auto description = files_.read(file);
    if (!description) throw std::runtime_error("the package lacks \"" + name + "\" (" + file.string() + ")");
    try {
        auto symbol = std::make_shared<const SymbolNode>(parseSymbol(*description, file.parent_path()));
        symbolsInUse_[name] = symbol;
        return symbol;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + " is malformed: " + error.what());
    }
}

BitmapDataPtr Package::image(const std::string& name) {
    const auto node = symbol(name);
    if (!node->isImage || node->children.empty() || !node->children[0].bitmap) {
        throw std::runtime_error("the symbol \"" + name + "\" is not an image");
    }
    auto bitmap = node->children[0].bitmap;
    // Checked on request, so a missing picture file is reported here by name and not first when it
    // is to be drawn.
    if (!files_.exists(bitmap->file)) throw std::runtime_error("the package lacks " + bitmap->file.string());
    return bitmap;
}

}  // namespace kuorimo

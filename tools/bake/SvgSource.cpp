/*
 * Loads an SVG and pulls in the files it points at. Each address goes through resolve(), which has
 * borrow() copy the named file on first sight, and borrow() rewrites that copy in turn, so files
 * borrowed by borrowed files come along too. The copies collect in a document of their own until
 * they are frozen into stills and put in front of the root's content; then the recorded references
 * are checked.
 */
#include "bake/SvgSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bake/Attributes.h"
#include "bake/Timeline.h"

namespace kuorimo::bake {
namespace {

namespace fs = std::filesystem;

void parse(pugi::xml_document& document, const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    if (const auto result = document.load_string(text.c_str()); !result) {
        // Line breaks before the error's offset, plus one, give its line.
        const auto line = std::count(text.begin(), text.begin() + result.offset, '\n') + 1;
        throw std::runtime_error(fmt::format("{} on line {} of {}", result.description(), line, file.string()));
    }
    if (!is(document.document_element(), "svg")) throw std::runtime_error(file.string() + " is not an SVG");
}

// Outside braces a dot or hash starts a class or id; inside, it belongs to a number or color. With
// the prefix file0- the rule .a{fill:#f00} becomes .file0-a{fill:#f00}.
std::string prefixSelectors(std::string_view css, const std::string& prefix) {
    std::string renamed;
    bool inRule = false;
    for (const char c : css) {
        if (c == '{' || c == '}') inRule = c == '{';
        renamed += c;
        if (!inRule && (c == '.' || c == '#')) renamed += prefix;
    }
    return renamed;
}

// A class attribute can hold several names, and each needs the prefix: "a b" becomes "file0-a
// file0-b".
std::string prefixWords(std::string_view words, const std::string& prefix) {
    std::string renamed;
    for (const auto& word : split(words, " ")) renamed.append(renamed.empty() ? "" : " ").append(prefix).append(word);
    return renamed;
}

}  // namespace

SvgSource::SvgSource(const fs::path& file) {
    parse(document_, file);
    borrowed_.append_child("defs");
    forEachElement(root(), [&](pugi::xml_node element) { rewrite(element, file, ""); });

    std::set<std::string> pointedAt;
    for (const auto& [id, address] : references_) pointedAt.insert(id);
    // Only borrowed content is frozen; the root's own timeline stays for the cutter. An element
    // that something points at is kept visible even if its data-show would hide it.
    freeze(borrowed_.first_child(), {}, pointedAt);
    root().prepend_copy(borrowed_.first_child());
    checkReferences();
}

std::string SvgSource::borrow(const fs::path& file) {
    // The prefix is recorded before the file is read, so files that borrow from each other find it
    // and the recursion ends.
    const auto [entry, isNew] = prefixes_.emplace(file, fmt::format("file{}-", prefixes_.size()));
    std::string prefix = entry->second;
    if (!isNew) return prefix;

    pugi::xml_document other;
    parse(other, file);
    auto group = borrowed_.first_child().append_copy(other.document_element());
    group.set_name("g");
    forEachElement(group, [&](pugi::xml_node element) {
        rewrite(element, file, prefix);
        // Markers are not paint, and inside a borrowed picture they would otherwise be drawn.
        if (isMarker(element)) setAttribute(element, "display", "none");
    });
    // An address without a hash resolves to the bare prefix, so the whole file must carry it as
    // its id. Set after the rewriting, which would prefix it again.
    setAttribute(group, "id", prefix);
    return prefix;
}

void SvgSource::rewrite(pugi::xml_node element, const fs::path& file, const std::string& prefix) {
    for (auto attribute : element.attributes()) {
        const std::string name = attribute.name(), value = attribute.value();
        if (name == "id" || name == "class") {
            attribute.set_value(prefixWords(value, prefix).c_str());
        } else if (name == "href" || name == "xlink:href") {
            // An element with an id that points at a whole file also becomes a symbol node, named
            // by the file's stem: art/door.svg gives door.
            if (value.ends_with(".svg") && element.attribute("id")) {
                setAttribute(element, "data-symbol", fs::path(value).stem());
            }
            attribute.set_name("href");
            attribute.set_value(resolve(value, file, prefix).c_str());
        } else if (value.find("url(") != std::string::npos) {
            attribute.set_value(resolveUrls(value, file, prefix).c_str());
        }
    }
    if (is(element, "style")) {
        element.text().set(resolveUrls(prefixSelectors(element.text().get(), prefix), file, prefix).c_str());
    }
}

// Within a file prefixed file0-, #glow becomes #file0-glow, while b.svg#glow gets the prefix of
// b.svg. Paths are relative to the file that holds them and normalised, so two spellings of one
// path share a copy.
std::string SvgSource::resolve(const std::string& address, const fs::path& file, const std::string& prefix) {
    const auto hash = address.find('#');
    const auto path = address.substr(0, hash);
    auto id = path.empty() ? prefix : borrow((file.parent_path() / path).lexically_normal());
    if (hash != std::string::npos) id += address.substr(hash + 1);
    references_.emplace(id, fmt::format("\"{}\" in {}", address, file.filename().string()));
    return "#" + id;
}

std::string SvgSource::resolveUrls(std::string text, const fs::path& file, const std::string& prefix) {
    // The search resumes at the replaced address, whose length may have changed.
    for (size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at)) {
        at += 4;
        const size_t length = text.find(')', at) - at;
        text.replace(at, length, resolve(text.substr(at, length), file, prefix));
    }
    return text;
}

void SvgSource::checkReferences() const {
    // Ids that exist are struck from a copy, and what is left points nowhere. Borrowed content
    // must already be in the root by now.
    auto missing = references_;
    forEachElement(root(), [&](pugi::xml_node element) { missing.erase(element.attribute("id").value()); });
    if (!missing.empty()) throw std::runtime_error(missing.begin()->second + " points at nothing");
}

bool isMarker(pugi::xml_node element) {
    return element.attribute("data-hit") || element.attribute("data-text") || element.attribute("data-holder") ||
           element.attribute("data-picture");
}

std::string toText(pugi::xml_node element) {
    std::ostringstream text;
    // Raw format adds no indentation, which could show up as spaces inside a text.
    element.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace kuorimo::bake

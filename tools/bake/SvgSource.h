#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace kuorimo::bake {

/// An SVG file made self-contained: every file it borrows from is copied into its `<defs>`, with ids and style
/// classes renamed so that they cannot clash.
class SvgSource {
public:
    explicit SvgSource(const std::filesystem::path& file);

    pugi::xml_node root() const { return document_.document_element(); }

private:
    std::string borrow(const std::filesystem::path& file);
    void rewrite(pugi::xml_node element, const std::filesystem::path& file, const std::string& prefix);
    std::string resolve(const std::string& address, const std::filesystem::path& file, const std::string& prefix);
    std::string resolveUrls(std::string text, const std::filesystem::path& file, const std::string& prefix);
    void checkReferences() const;

    pugi::xml_document document_;
    pugi::xml_document borrowed_;
    std::map<std::filesystem::path, std::string> prefixes_;
    /// Each id that something points at, and the address its author wrote.
    std::map<std::string, std::string> references_;
};

/// Whether an element is a rectangle that marks something for the game and is not painted.
bool isMarker(pugi::xml_node element);
std::string toText(pugi::xml_node element);

}  // namespace kuorimo::bake

/*
 * Reads a table from the package's textfile folder and evens out its line breaks before storing it
 * under its name.
 */
#include "story/TextManager.h"

#include "core/Str.h"

namespace kuorimo {

void TextManager::addFile(const std::string& fileName) {
    const auto text = package_.read("textfile/" + fileName);
    if (!text) throw std::runtime_error("the package lacks " + package_.path("textfile/" + fileName).string());
    texts_[fileName] = Str::trimLineBreaks(Str::normalizeCRLF(*text));
}

}  // namespace kuorimo

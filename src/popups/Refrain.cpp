/*
 * Cuts a chapter's story and question into pages by an estimate of their wrapped lines, and hands
 * both to one page control.
 */
#include "popups/Refrain.h"

#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

constexpr size_t kLineLength = 18, kPageLines = 16, kBlankLinesAboveQuestion = 6;

void paginate(const SentenceStream* rows, const std::string& opening, std::vector<std::string>& pages) {
    if (rows == nullptr) return;
    pages.push_back(opening);
    size_t used = 0;
    for (const auto& row : *rows) {
        // A row of 40 characters counts as 40 / 18 + 1 = 3 lines, and an empty row as 1.
        const size_t lines = decodeUtf8(row.sentence).size() / kLineLength + 1;
        // A row is not split: one that no longer fits moves whole to a new page.
        if (used + lines > kPageLines) {
            pages.emplace_back();
            used = 0;
        }
        used += lines;
        pages.back() += row.sentence + "\n";
    }
}

}  // namespace

void Refrain::setup(const ChapterData& chapter) {
    std::vector<std::string> pages;
    paginate(chapter.getLabelData("Story"), "", pages);
    // paginate begins with a new page, so the question does not share one with the story.
    paginate(chapter.getLabelData("Question"), std::string(kBlankLinesAboveQuestion, '\n'), pages);
    pages_.setPages(std::move(pages));
}

void Refrain::addEvent() {
    pages_.addEvent();
    game.clicks.addEventListener(child("closeButton"), [this] { _stop(); });
}

}  // namespace kuorimo

/*
 * Turns tab-separated text into the story model. forEachRow checks the width of a row and passes
 * it to a small reader, and chapterOf finds the chapter to fill or rejects its number. Errors from
 * both leave through forEachRow, which adds the file and row. The order of rows matters, because
 * some cells left blank take their value from a row above.
 */
#include "story/StoryTables.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>

#include "core/Str.h"
#include "save/SaveValue.h"

namespace kuorimo {
namespace {

using Row = std::vector<std::string>;

/// Cells count from 1. An empty line is a row of empty cells.
void forEachRow(std::string_view text, const std::string& file, size_t cells,
                const std::function<void(const Row&)>& read) {
    auto table = Utility::getStringToArrayArray(text, '\t');
    for (size_t number = 1; number < table.size(); ++number) {
        Row& row = table[number];
        try {
            if (text.empty()) throw std::runtime_error("the table is empty");
            // An empty line arrives as two empty strings, slot 0 and one cell, and is widened to
            // pass the check below.
            if (row == Row(2)) row.resize(cells + 1);
            // Slot 0 holds no cell, so a table of 5 cells needs rows of size 6.
            if (row.size() != cells + 1)
                throw std::runtime_error(fmt::format("{} cells instead of {}", row.size() - 1, cells));
            read(row);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}, row {}: {}", file, number, error.what()));
        }
    }
}

ChapterData& chapterOf(Stories& stories, int story, int chapter) {
    if (story < 1 || story > kStoryTables) throw std::runtime_error(fmt::format("there is no story {}", story));
    auto& chapters = stories[story].chapters;
    if (chapter < 0 || chapter >= std::ssize(chapters))
        throw std::runtime_error(fmt::format("there is no chapter {}", chapter));
    return chapters[chapter];
}

/// For the tables whose rows start with a story, written only in its first row, and a chapter.
void forEachChapterRow(std::string_view text, const std::string& file, size_t cells, Stories& stories,
                       const std::function<void(const Row&, ChapterData&)>& read) {
    // chapterOf rejects story 0, so the first row must name a story.
    int story = 0;
    forEachRow(text, file, cells, [&](const Row& row) {
        if (const int named = SaveValue(row[1]).toInt(); named > 0) story = named;
        read(row, chapterOf(stories, story, SaveValue(row[2]).toInt()));
    });
}

}  // namespace

std::string StoryTables::storyFile(int story) {
    return fmt::format("Story{}.txt", story);
}

void StoryTables::parseStory(std::string_view text, int story, Stories& stories) {
    ChapterData* chapter = nullptr;
    std::string label;
    forEachRow(text, storyFile(story), 8, [&](const Row& row) {
        // Chapter and label carry over: after a row with chapter 1 and a label, a row with both
        // blank adds to the same list. Rows before the first chapter are dropped.
        if (!row[1].empty()) chapter = &chapterOf(stories, story, SaveValue(row[1]).toInt());
        if (!row[2].empty()) label = row[2];
        // Cells 4 and 7 are not read. The last cell may hold several commands, separated by
        // slashes.
        if (chapter != nullptr) chapter->labels[label].push_back({row[3], row[5], row[6], Str::split(row[8], '/')});
    });
}

void StoryTables::parseItems(std::string_view text, Stories& stories) {
    forEachChapterRow(text, kItemFile, 5, stories, [](const Row& row, ChapterData& chapter) {
        // A slash in the description stands for a line break.
        chapter.answerItem = {row[3], Str::replaceAll(row[4], "/", "\n"), row[5]};
    });
}

void StoryTables::parseHints(std::string_view text, Stories& stories) {
    forEachChapterRow(text, kHintFile, 4, stories, [](const Row& row, ChapterData& chapter) {
        chapter.hintText = row[3];
        chapter.headerQuestionText = row[4];
    });
}

}  // namespace kuorimo

#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kuorimo {

/// One row of a story table: a line of text, or a phrase to choose, with what happens when it is read.
struct Sentence {
    std::string sentence;
    std::string sound, stopSound;
    /// Each is "Action" or "Action@target".
    std::vector<std::string> commands;
};

/// The rows of one label, in reading order.
using SentenceStream = std::vector<Sentence>;

/// What the player finds by answering a chapter. Without a name there is no found-item card.
struct StageItem {
    std::string name, descript, image;
};

/// Everything that the tables say about one chapter.
struct ChapterData {
    /// Null when the chapter has no such label.
    const SentenceStream* getLabelData(const std::string& label) const {
        const auto found = labels.find(label);
        return found != labels.end() ? &found->second : nullptr;
    }

    std::map<std::string, SentenceStream> labels;
    StageItem answerItem;
    std::string hintText, headerQuestionText;
};

/// One story's chapters; slot 0 holds its explanation pages.
struct StoryMaster {
    const ChapterData& getChapterData(int chapter) const { return chapters.at(chapter); }
    const ChapterData& getDescription() const { return chapters[0]; }

    std::array<ChapterData, 10> chapters;
};

inline constexpr int kStoryTables = 27;
/// By story number, from 1.
using Stories = std::array<StoryMaster, kStoryTables + 1>;

}  // namespace kuorimo

#pragma once

#include <string_view>

#include "story/StoryModel.h"

namespace kuorimo {

/// Parses the text tables into the story model. A malformed row throws an error that names its file and number.
namespace StoryTables {

inline constexpr const char* kItemFile = "StageItem.txt";
inline constexpr const char* kHintFile = "HintText.txt";
std::string storyFile(int story);

void parseStory(std::string_view text, int story, Stories& stories);
void parseItems(std::string_view text, Stories& stories);
void parseHints(std::string_view text, Stories& stories);

}  // namespace StoryTables

}  // namespace kuorimo

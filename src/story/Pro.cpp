/*
 * Loads the story tables in two steps: the constructor reads the files into texts_, then
 * onCompleteLoader parses them into stories_ and recounts the progress.
 */
#include "story/Pro.h"

#include "story/StoryTables.h"

namespace kuorimo {

Pro::Pro(const Package& package, StatusManager& store) : store_(store), texts_(package), selected_(store, 1, 1) {
    texts_.addFile(StoryTables::kItemFile);
    texts_.addFile(StoryTables::kHintFile);
    for (int story = 1; story <= kStoryTables; ++story) texts_.addFile(StoryTables::storyFile(story));
}

void Pro::onCompleteLoader() {
    using namespace StoryTables;
    parseItems(texts_.getLoadText(kItemFile), stories_);
    for (int story = 1; story <= kStoryTables; ++story)
        parseStory(texts_.getLoadText(storyFile(story)), story, stories_);
    parseHints(texts_.getLoadText(kHintFile), stories_);
    // From here getLoadText returns empty strings, so the tables can be parsed only once.
    texts_.clearAllText();
    store_.refresh();
}

}  // namespace kuorimo

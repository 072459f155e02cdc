#pragma once

#include "story/StageState.h"
#include "story/StoryModel.h"
#include "story/TextManager.h"

namespace kuorimo {

/// The game's master data: the stories' texts, and which chapter the player has chosen.
class Pro {
public:
    /// Loads the tables; throws when one is missing.
    Pro(const Package& package, StatusManager& store);

    /// Parses the tables, once, and counts the player's progress.
    void onCompleteLoader();

    const StoryMaster& story(int storyNo) const { return stories_.at(storyNo); }
    const ChapterData& dataOf(const ChapterState& state) const {
        return story(state.stageNo).getChapterData(state.chapter);
    }
    StageState stageState(int storyNo) const { return {store_, storyNo}; }

    void select(int storyNo, int chapter) { selected_ = {store_, storyNo, chapter}; }
    const ChapterState& selected() const { return selected_; }

private:
    StatusManager& store_;
    TextManager texts_;
    Stories stories_;
    ChapterState selected_;
};

}  // namespace kuorimo

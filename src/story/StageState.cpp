/*
 * Works out from the saved progress which chapters and stories are open and how many chapters are
 * cleared.
 */
#include "story/StageState.h"

namespace kuorimo {

bool ChapterState::isPlayable() const {
    if (isExtraChapter()) return isListView();
    const StageState story(*store_, stageNo);
    return chapter == 1 ? story.isPlayable() : story.getChapterState(chapter - 1).isCleared();
}

std::optional<ChapterState> ChapterState::after() const {
    const StageState story(*store_, stageNo);
    // Story 12 has 4 regular chapters and 1 extra, so chapter 4 leads to 5 even before that is
    // opened.
    if (chapter >= story.VIEW_CHAPTER_NUM()) return std::nullopt;
    return story.getChapterState(chapter + 1);
}

int StageState::CLEAR_COUNT() const {
    int count = 0;
    for (int chapter = 1; chapter <= CHAPTER_NUM(); ++chapter) count += getChapterState(chapter).isCleared() ? 1 : 0;
    return count;
}

bool StageState::isPlayable() const {
    // An unlisted story gets position 22, past the open ones, and needs a saved unlock.
    const auto position = std::ranges::find(Catalogue::stageList, stageNo) - Catalogue::stageList.begin();
    return position < Catalogue::kOpenFromStart || store_->getStagePlayable(stageNo);
}

}  // namespace kuorimo

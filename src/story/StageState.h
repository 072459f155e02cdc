#pragma once

#include "story/StatusManager.h"

namespace kuorimo {

/// How far the player is with one chapter. It reads the progress store each time, so it is never out of date.
class ChapterState {
public:
    ChapterState(const StatusManager& store, int story, int chapter)
        : stageNo(story), chapter(chapter), store_(&store) {}

    int stageNo, chapter;

    bool isCleared() const { return has(CHAPTER_STAT_CLEARED); }
    bool isUnlockedHint() const { return has(CHAPTER_STAT_UNLOCK_HINT); }
    bool isExtraChapter() const { return chapter > Catalogue::getChapterNum(stageNo); }
    /// An extra chapter is not listed until it has been opened.
    bool isListView() const { return !isExtraChapter() || has(CHAPTER_STAT_VIEW_EXTRA1); }
    bool isPlayable() const;
    std::optional<ChapterState> after() const;

private:
    bool has(ChapterStat bit) const { return (store_->getChapterState(stageNo, chapter) & bit) != 0; }

    const StatusManager* store_;
};

/// How far the player is with one story.
class StageState {
public:
    StageState(const StatusManager& store, int story) : stageNo(story), store_(&store) {}

    int stageNo;

    ChapterState getChapterState(int chapter) const { return {*store_, stageNo, chapter}; }
    /// These count regular chapters only.
    int CHAPTER_NUM() const { return Catalogue::getChapterNum(stageNo); }
    int CLEAR_COUNT() const;
    int VIEW_CHAPTER_NUM() const { return CHAPTER_NUM() + Catalogue::getExtraChapterNum(stageNo); }
    bool isCleared() const { return CLEAR_COUNT() >= CHAPTER_NUM(); }
    bool isPlayable() const;
    bool isNotYetViewDescript() const { return store_->getChapterPlayCount(stageNo, 0) <= 0; }

private:
    const StatusManager* store_;
};

}  // namespace kuorimo

/*
 * Keeps the player's progress in a local save table and signals changes to it. Setters alter the
 * data in memory; _save writes it out, except between _chudan and _active. refresh rebuilds the
 * clear counts from the chapter bits and pays out keys, so the counts are only as recent as its
 * last run.
 */
#include "story/StatusManager.h"

#include "core/Str.h"
#include "story/StageState.h"

namespace kuorimo {
namespace {

constexpr size_t kChapterSlots = 21;

std::string saveName(const char* purpose) {
    return std::string(purpose) + "_" + AppInfo::appPrefix;
}

}  // namespace

StatusManager::StatusManager(const Core& core, OneSQL& store)
    : core_(core), so_(store.getLocal(saveName("ticker"))), mysystem(store) {
    // These two tables stay empty, but they are part of every save file.
    store.getLocal(saveName("flags"));
    store.getLocal(saveName("archives"));
    if (so_.get("ini").toInt() == 0) so_.data["ini"] = 1;
    so_.data["version"] = "";
    // try_emplace leaves a saved number of keys alone.
    so_.data.try_emplace("unlockKeys", 0);
    for (const char* key : {"unlockStage", "stageClearGiftLog"}) so_.data[key].grownTo(Catalogue::STAGE_NUM);
    for (const char* key : {"clearState", "playCount"}) {
        for (int story = 0; story <= Catalogue::STAGE_NUM; ++story) {
            // Only a row that is not yet an array is filled, up to slot 20, so saved progress is
            // kept.
            if (auto& row = so_.data[key].grownTo(story); row.array() == nullptr) row.grownTo(kChapterSlots - 1);
        }
    }
}

void StatusManager::setChapterState(int story, int chapter, int bits) {
    auto& state = so_.data["clearState"].grownTo(story).grownTo(chapter);
    // OR keeps the earlier bits: cleared (1) plus unlocked hint (4) gives 5.
    state = state.toInt() | bits;
}

void StatusManager::addChapterPlayCount(int story, int chapter) {
    count(so_.data["playCount"].grownTo(story).grownTo(chapter));
}

void StatusManager::setStagePlayable(int story) {
    if (getStagePlayable(story)) return;
    so_.data["unlockStage"].grownTo(story) = 1;
    unlockStage.emit(story);
}

void StatusManager::setUnlockKeys(int count) {
    count = std::clamp(count, 0, kMostKeys);
    // A fourth key has been clamped to 3 by now, so with 3 held there is no change and no signal.
    if (count == unlockKeys()) return;
    so_.data["unlockKeys"] = count;
    keyNum.emit();
}

void StatusManager::refresh() {
    stageClearCount_ = chapterClearCount_ = chapterNum_ = 0;
    const int keysBefore = unlockKeys();
    for (const int story : Catalogue::stageList) {
        const StageState state(*this, story);
        chapterClearCount_ += state.CLEAR_COUNT();
        chapterNum_ += state.CHAPTER_NUM();
        if (!state.isCleared()) continue;
        ++stageClearCount_;
        if (settleGift(story)) hasGifted_ = true;
    }
    // Compares totals, so a gift lost to the limit of 3 raises no notice.
    if (unlockKeys() != keysBefore) core_.state.flags.NOTIFY_GET_KEY = true;
    if (hasGifted_) _save();
}

/// A story cleared while all keys are held forfeits its key.
bool StatusManager::settleGift(int story) {
    auto& settled = so_.data["stageClearGiftLog"].grownTo(story);
    if (settled.toInt() != 0) return false;
    settled = 1;
    setUnlockKeys(unlockKeys() + 1);
    return true;
}

void StatusManager::onCompletedVideoReward(VideoAdResult result) {
    completeVideo.emit(result == VideoAdResult::Finished);
    if (result == VideoAdResult::Finished) _save();
}

void StatusManager::sendChapterClear(int story, int chapter) const {
    uniqueEvent.emit("ChapterClear-" + Str::zeroPadding(story, 3), chapter);
}

void StatusManager::sendChapterClearCountData() const {
    // Counts 0 to 4 are each reported, then only multiples of five: 5, 10, 15.
    if (chapterClearCount_ < 5 || chapterClearCount_ % 5 == 0)
        uniqueEvent.emit("TotalChapterClearCount", chapterClearCount_);
}

void StatusManager::_save() {
    if (!suspended_) {
        so_.data["lastTime"] = core_.platform.clock.epochMs();
        so_.flush();
    }
    // Settings are saved even while writing the progress is suspended.
    if (mysystem.isMustSave()) mysystem._save();
}

void StatusManager::_chudan() {
    // The exchange lets only the first call of a suspension write.
    if (!std::exchange(suspended_, true)) so_.flush();
}

}  // namespace kuorimo

#pragma once

#include <optional>

#include "ads/AdTypes.h"
#include "save/MySystem.h"
#include "story/Catalogue.h"

namespace kuorimo {

/// The player's progress, and the events that screens follow it by. Setters do not save: `_save` does.
class StatusManager {
public:
    static constexpr int kMostKeys = 3;

    StatusManager(const Core& core, OneSQL& store);

    /// A rewarded video ended, with or without its reward.
    Signal<bool> completeVideo;
    Signal<> keyNum;
    Signal<int> unlockStage;
    /// A once-per-install analytics event, with the number that belongs to its name.
    Signal<const std::string&, std::optional<int>> uniqueEvent;

    int getChapterState(int story, int chapter) const { return so_.get("clearState").at(story).at(chapter).toInt(); }
    /// Bits are only ever added.
    void setChapterState(int story, int chapter, int bits);
    /// How often a chapter's opening was read to its end; chapter 0 counts openings of the explanation.
    int getChapterPlayCount(int story, int chapter) const { return so_.get("playCount").at(story).at(chapter).toInt(); }
    void addChapterPlayCount(int story, int chapter);
    bool getStagePlayable(int story) const { return so_.get("unlockStage").at(story).toInt() > 0; }
    void setStagePlayable(int story);
    int unlockKeys() const { return std::clamp(so_.get("unlockKeys").toInt(), 0, kMostKeys); }
    void setUnlockKeys(int count);
    bool tutorialFlag() const { return so_.get("tutorialFlag").toInt() != 0; }
    void setTutorialFlag() { so_.data["tutorialFlag"] = 1; }
    void addHintRewardCount() { count(so_.data["useHintRewardCount"]); }
    void addStageUnlockRewardCount() { count(so_.data["useStageUnlockRewardCount"]); }

    /// Recounts the clears and gives a key for each story's first full clear.
    void refresh();
    int chapterClearCount() const { return chapterClearCount_; }
    int CHAPTER_NUM() const { return chapterNum_; }
    /// Store review aside, whether the review prompt is due.
    bool willReviewYudo() const { return !mysystem.reviewFlg() && stageClearCount_ >= 3; }

    void onCompletedVideoReward(VideoAdResult result);
    void sendStageUnlock(int story) const { uniqueEvent.emit("UnlockStage", story); }
    void sendChapterClear(int story, int chapter) const;
    void sendChapterClearCountData() const;
    void sendHintRewardCountData() const { uniqueEvent.emit("useHintReward", std::nullopt); }
    void sendStageUnlockRewardCountData() const { uniqueEvent.emit("useUnlockReward", std::nullopt); }

    void _save();
    void _chudan();
    void _active() { suspended_ = false; }

private:
    static void count(SaveValue& counter) { counter = counter.toInt() + 1; }
    bool settleGift(int story);

    const Core& core_;
    MySqlLite& so_;
    int stageClearCount_ = 0, chapterClearCount_ = 0, chapterNum_ = 0;
    bool suspended_ = false, hasGifted_ = false;

public:
    MySystem mysystem;
};

}  // namespace kuorimo

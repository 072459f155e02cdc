#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// The first phrase opens the extra chapter, and that is saved at once.
class StageObj_12_4 : public StageObj {
public:
    using StageObj::StageObj;

private:
    bool checkClear(int itemNo) override {
        if (itemNo == 1) {
            game.savedata.setChapterState(12, 5, CHAPTER_STAT_VIEW_EXTRA1);
            game.savedata._save();
            gotoExtraChapter = true;
        }
        return StageObj::checkClear(itemNo);
    }
};

/// The extra chapter asks nothing: reading it to its end clears it.
class StageObj_12_5 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void streamWriteEnd() override {
        countReading();
        stageClear.emit();
    }
};

}  // namespace kuorimo

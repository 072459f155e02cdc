#pragma once

#include "chapters/ChapterPlan.h"

namespace kuorimo {

/// Every playable chapter, in order of story and chapter.
const std::vector<ChapterPlan>& chapterTable();
/// Throws when there is no such chapter.
const ChapterPlan& findChapter(int story, int chapter);
std::shared_ptr<StageObj> makeStageObj(const Context& game, int story, int chapter);

}  // namespace kuorimo

#pragma once

#include <array>

namespace kuorimo {

/// Which stories there are, in which order, and how long.
namespace Catalogue {

inline constexpr int STAGE_NUM = 23;
/// The story numbers in the order of the list. Story 8 is not listed.
inline constexpr std::array stageList{5, 6, 7, 3, 2, 1, 16, 4, 10, 21, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 22, 23};
/// So many at the head of the list are open from the start.
inline constexpr int kOpenFromStart = 3;

constexpr int getChapterNum(int story) {
    if (story == 5) return 3;
    return story == 1 || story == 2 || story == 7 || story == 12 || story == 13 || story == 14 || story == 19 ? 4 : 5;
}

/// Chapters beyond the regular ones, which a particular answer has to open.
constexpr int getExtraChapterNum(int story) {
    return story == 12 ? 1 : 0;
}

}  // namespace Catalogue

enum ChapterStat { CHAPTER_STAT_CLEARED = 1, CHAPTER_STAT_UNLOCK_HINT = 4, CHAPTER_STAT_VIEW_EXTRA1 = 16 };

}  // namespace kuorimo

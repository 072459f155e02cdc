/*
 * Holds the differences between chapters as rows of data and builds the stage object for a chapter
 * from its row. A request for a story and chapter goes through findChapter() to a plan, and the
 * plan's factory, or the plain StageObj when it has none, receives that plan along with the game's
 * context. The rows live in one constant table for the rest of the run, so a plan can be handed
 * around by reference. A new chapter needs a row here, and a class only when its behaviour cannot
 * be put into the row's fields.
 */
#include "chapters/ChapterTable.h"

#include <fmt/format.h>

#include "chapters/stories/Story01.h"
#include "chapters/stories/Story03.h"
#include "chapters/stories/Story04.h"
#include "chapters/stories/Story05.h"
#include "chapters/stories/Story06.h"
#include "chapters/stories/Story07.h"
#include "chapters/stories/Story09.h"
#include "chapters/stories/Story10.h"
#include "chapters/stories/Story11.h"
#include "chapters/stories/Story12.h"
#include "chapters/stories/Story13.h"
#include "chapters/stories/Story14.h"
#include "chapters/stories/Story16.h"
#include "chapters/stories/Story18.h"
#include "chapters/stories/Story19.h"
#include "chapters/stories/Story20.h"
#include "chapters/stories/Story21.h"
#include "chapters/stories/Story22.h"
#include "chapters/stories/Story23.h"

namespace kuorimo {
namespace {

// Each instance has the signature of ChapterPlan::Factory, so a row can store make<StageObj_1_3>
// as a plain function pointer while the caller sees only a StageObj. Nothing is built until that
// pointer is called; filling the table creates no stage objects.
template <class Picture>
std::shared_ptr<StageObj> make(const Context& game, const ChapterPlan& plan) {
    // The object gets the plan because its class alone does not tell which chapter it is.
    // StageObj_3_2 serves 3-2 and 3-3, and StageObj_23_1 serves 23-1, 23-2 and 23-3.
    return game.runtime.make<Picture>(game, plan);
}

}  // namespace

// Fields are filled by position, so a later one needs all before it: 12-1 writes nullptr for the
// class just to reach its right answer, 1. Leaving out the answer objects gives "item1C", whereas
// {} gives none. In 17-2 only answer 3 is right; answers 1 and 2 both lead to "Answer1" and 3
// leads to "Answer2". In 12-4 the 0 accepts any answer, and its two empty labels mean that no
// label follows either. Story 8 has no rows.
const std::vector<ChapterPlan>& chapterTable() {
    // Story, chapter, music, answer objects, class, the only right answer, labels after each answer.
    static const std::vector<ChapterPlan> table{
        {1, 1, BGM_AMBIENT_SEMI},
        {1, 2, BGM_AMBIENT_SEMI},
        {1, 3, BGM_AMBIENT_NOISE, {"item1C"}, make<StageObj_1_3>},
        {1, 4, BGM_AMBIENT_NOISE, {"defObj"}, make<StageObj_1_4>},

        {2, 1, BGM_SERIOUS},
        {2, 2, BGM_SERIOUS},
        {2, 3, BGM_COMING_CLOSER, {}},
        {2, 4, BGM_COMING_CLOSER, {}},

        {3, 1, BGM_STORYTELLER, {"item1C"}, make<StageObj_3_1>},
        {3, 2, BGM_STORYTELLER, {"item1C"}, make<StageObj_3_2>},
        {3, 3, BGM_STORYTELLER, {"item1C"}, make<StageObj_3_2>},
        {3, 4, BGM_STORYTELLER, {"item1C"}, make<StageObj_3_4>},
        {3, 5, BGM_STORYTELLER, {"item1C"}, make<StageObj_3_5>},

        {4, 1, BGM_JAPANESE, {"item1C"}, make<StageObj_4_1>},
        {4, 2, BGM_JAPANESE, {"item1C"}, make<StageObj_4_2>},
        {4, 3, BGM_JAPANESE},
        {4, 4, BGM_JAPANESE, {}, make<StageObj_4_4>},
        {4, 5, BGM_JAPANESE, {}, make<StageObj_4_5>},

        {5, 1, BGM_STORYTELLER},
        {5, 2, BGM_STORYTELLER, {"item1C"}, make<StageObj_5_2>},
        {5, 3, BGM_STORYTELLER},

        {6, 1, BGM_HORROR_HOUSE, {}},
        {6, 2, BGM_HORROR_HOUSE},
        {6, 3, BGM_HORROR_HOUSE},
        {6, 4, BGM_HORROR_HOUSE},
        {6, 5, BGM_HORROR_HOUSE, {}, make<StageObj_6_5>},

        {7, 1, BGM_SERIOUS, {"item1C"}, make<StageObj_7_1>},
        {7, 2, BGM_SERIOUS, {"item1C"}, make<StageObj_7_2>},
        {7, 3, BGM_SERIOUS},
        {7, 4, BGM_SERIOUS},

        {9, 1, BGM_HORROR_HOUSE},
        {9, 2, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_9_2>},
        {9, 3, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_9_3>},
        {9, 4, BGM_COMING_CLOSER, {}, make<StageObj_9_4>},
        {9, 5, BGM_HORROR_HOUSE},

        {10, 1, BGM_AMBIENT_TRAIN},
        {10, 2, BGM_AMBIENT_TRAIN, {"item1C"}, make<StageObj_10_2>},
        {10, 3, BGM_AMBIENT_TRAIN, {"item1C"}, make<StageObj_10_3>},
        {10, 4, BGM_AMBIENT_HORROR2},
        {10, 5, BGM_AMBIENT_HORROR2, {"item1C"}, make<StageObj_10_5>},

        {11,
         1,
         BGM_AMBIENT_TRAIN,
         {"item1C", "item2C", "item3C", "item4C", "item5C", "item6C", "item7C"},
         make<StageObj_11_1>},
        {11, 2, BGM_AMBIENT_TRAIN, {"item1C", "item2C"}, make<StageObj_11_2>},
        {11, 3, BGM_AMBIENT_TRAIN, {"item1C"}, make<StageObj_11_3>},
        {11, 4, BGM_COMING_CLOSER, {}, make<StageObj_11_4>},
        {11, 5, BGM_AMBIENT_TRAIN, {"item1C"}, make<StageObj_11_5>},

        {12, 1, BGM_STORYTELLER, {}, nullptr, 1},
        {12, 2, BGM_STORYTELLER, {}},
        {12, 3, BGM_STORYTELLER, {}},
        {12, 4, BGM_STORYTELLER, {}, make<StageObj_12_4>, 0, {"", ""}},
        {12, 5, BGM_STORYTELLER, {}, make<StageObj_12_5>},

        {13, 1, BGM_AMBIENT_HORROR2, {"item1C"}, make<StageObj_13_1>, 1},
        {13, 2, BGM_AMBIENT_HORROR2, {"item1C"}, make<StageObj_13_2>, 1},
        {13, 3, BGM_AMBIENT_HORROR2, {}, make<StageObj_13_3>, 1, {"Answer3", "Answer1", "Answer2"}},
        {13, 4, BGM_AMBIENT_HORROR2, {"item1C"}, make<StageObj_13_4>, 1},

        {14, 1, BGM_STORYTELLER},
        {14, 2, BGM_STORYTELLER, {"item1C"}, make<StageObj_14_2>},
        {14, 3, BGM_STORYTELLER},
        {14, 4, BGM_STORYTELLER},

        {15, 1, BGM_AMBIENT_HORROR1},
        {15, 2, BGM_AMBIENT_HORROR1},
        {15, 3, BGM_AMBIENT_HORROR1},
        {15, 4, BGM_AMBIENT_HORROR1, {}, nullptr, 1},
        {15, 5, BGM_AMBIENT_HORROR1, {}},

        {16, 1, BGM_STORYTELLER},
        {16, 2, BGM_STORYTELLER},
        {16, 3, BGM_STORYTELLER},
        {16, 4, BGM_STORYTELLER},
        {16, 5, BGM_STORYTELLER, {"item1C"}, make<StageObj_16_5>},

        {17, 1, BGM_AMBIENT_HORROR2},
        {17, 2, BGM_AMBIENT_HORROR2, {}, nullptr, 3, {"Answer1", "Answer1", "Answer2"}},
        {17, 3, BGM_AMBIENT_HORROR2, {}, nullptr, 1, {"Answer1", "Answer2", "Answer2"}},
        {17, 4, BGM_AMBIENT_HORROR2, {}, nullptr, 1, {"Answer1", "Answer2"}},
        {17, 5, BGM_AMBIENT_HORROR2},

        {18, 1, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_18_1>},
        {18, 2, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_18_2>},
        {18, 3, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_18_3>},
        {18, 4, BGM_HORROR_HOUSE},
        {18, 5, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_18_5>},

        {19, 1, BGM_JP_BELL},
        {19, 2, BGM_JP_BELL, {"item1C"}, make<StageObj_19_2>},
        {19, 3, BGM_JP_BELL, {}, make<StageObj_19_3>, 2, {"Answer1", "Answer2"}},
        {19, 4, BGM_JP_BELL, {}, make<StageObj_19_4>, 1, {"Answer1", "Answer2"}},

        {20, 1, BGM_AMBIENT_RAIN},
        {20, 2, BGM_AMBIENT_RAIN, {}, make<StageObj_20_2>, 2},
        {20, 3, BGM_AMBIENT_RAIN},
        {20, 4, BGM_AMBIENT_RAIN},
        {20, 5, BGM_AMBIENT_RAIN, {}, make<StageObj_20_5>},

        {21, 1, BGM_STORYTELLER},
        {21, 2, BGM_STORYTELLER, {"item1C"}, make<StageObj_21_2>},
        {21, 3, BGM_STORYTELLER, {}, make<StageObj_21_3>, 1, {"", "Answer1"}},
        {21, 4, BGM_STORYTELLER, {"item1C"}, make<StageObj_21_4>},
        {21, 5, BGM_STORYTELLER, {"item1C"}, make<StageObj_21_5>},

        {22, 1, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_22_1>, 0, {""}},
        {22, 2, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_22_2>},
        {22, 3, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_22_3>},
        {22, 4, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_22_4>},
        {22, 5, BGM_AMBIENT_RAIN, {}, make<StageObj_22_5>},

        {23, 1, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_23_1>},
        {23, 2, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_23_1>},
        {23, 3, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_23_1>},
        {23, 4, BGM_HORROR_HOUSE, {"item1C"}, make<StageObj_23_4>},
        {23, 5, BGM_HORROR_HOUSE, {}, make<StageObj_23_5>},
    };
    // The table is built on the first call and is constant from then on, so references to its rows
    // stay valid until the program ends.
    return table;
}

// Returns the row itself, not a copy. The pair must be in the table: asking for 8-1 throws with
// "there is no chapter 8-1" instead of giving some default plan.
const ChapterPlan& findChapter(int story, int chapter) {
    for (const auto& plan : chapterTable()) {
        if (plan.story == story && plan.chapter == chapter) return plan;
    }
    throw std::runtime_error(fmt::format("there is no chapter {}-{}", story, chapter));
}

// An unknown chapter throws in findChapter() before anything is made, so the result is not a null
// pointer standing for a missing chapter.
std::shared_ptr<StageObj> makeStageObj(const Context& game, int story, int chapter) {
    const auto& plan = findChapter(story, chapter);
    // Chapter 1-1 has no factory and becomes a plain StageObj, while 3-3 becomes a StageObj_3_2.
    // Both are given their own row, so symbol() still yields "StageObj_1_1" and "StageObj_3_3".
    return (plan.make != nullptr ? plan.make : make<StageObj>)(game, plan);
}

}  // namespace kuorimo

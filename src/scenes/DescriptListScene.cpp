/*
 * Pages through the explanations and opens those of cleared stories. Taps only leave requests,
 * which my_loop serves in the next frame it gets; a page change redraws the places directly
 * through load.
 */
#include "scenes/DescriptListScene.h"

namespace kuorimo {

DescriptListScene::DescriptListScene(const Context& game)
    : BasicScene(game, nameOf(SceneId::DescriptList), BGM_DESCRIPTION, Banner::Footer),
      pageChanger_(game, child("pageChanger")) {
    game.savedata.refresh();
    for (int place = 0; place < kEntries; ++place) pictures_.emplace_back(entry(place));
    pageChanger_.pageChange.connect(*this, [this] { load(); });
    // Rounds up: 12 stories give (12 + 4) / 5 = 3 pages. load is connected beforehand, so a
    // pageChange raised during _init already fills the places.
    pageChanger_._init((Catalogue::stageList.size() + kEntries - 1) / kEntries);
}

void DescriptListScene::_start() {
    BasicScene::_start();
    pageChanger_.addEvent();
    game.clicks.addEventListener(child("closeButton"), [this] { closeRequested_ = true; });
    for (int place = 0; place < kEntries; ++place)
        game.clicks.addEventListener(entry(place), [this, place] { entryRequest_ = positionOf(place); });
}

std::optional<StageState> DescriptListScene::storyAt(int position) const {
    // The last page may be part empty: with 12 stories, page 3 asks for positions 10 to 14 and the
    // last three have no story.
    if (position >= std::ssize(Catalogue::stageList)) return std::nullopt;
    return game.pro.stageState(Catalogue::stageList[position]);
}

void DescriptListScene::my_loop() {
    // The result is ignored, so requests are served even while the pop-up is up.
    drive(descriptionPop_);
    if (entryRequest_) {
        if (const auto story = storyAt(*entryRequest_)) open(*story);
    } else if (closeRequested_) {
        leaveFor(SceneId::StageSelect);
    }
}

void DescriptListScene::load() {
    for (int place = 0; place < kEntries; ++place) {
        const auto story = storyAt(positionOf(place));
        entry(place).visible = story.has_value();
        child("newmarker" + std::to_string(place + 1)).visible =
            story && story->isCleared() && story->isNotYetViewDescript();
        if (story) pictures_[place].setBitmapData(game.bitmaps.getDescButtonImage(story->stageNo, story->isCleared()));
    }
}

void DescriptListScene::open(const StageState& story) {
    if (!story.isCleared()) return game.sound.playSE(SE_NG);
    game.sound.playSE(SE_OK);
    game.savedata.addChapterPlayCount(story.stageNo, 0);
    raise(descriptionPop_, *this).setup(story.stageNo);
    descriptionPop_->startShowPop();
    // Runs after the play count was raised, so that the new markers are worked out afresh.
    load();
}

}  // namespace kuorimo

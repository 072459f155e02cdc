#include "scenes/DescriptListScene.h"

namespace kuorimo {
namespace {

constexpr int kEntries = 5, kCloseButton = -1;

}  // namespace

DescriptListScene::DescriptListScene(const Context& game)
    : BasicScene(game, "DescriptListScene", BGM_DESCRIPTION, Banner::Footer),
      pageChanger_(game, child("pageChanger")),
      buttonFlag_(game.clicks) {
    game.savedata.refresh();
    for (int place = 0; place < kEntries; ++place) pictures_.emplace_back(entry(place));
    pageChanger_.pageChange.connect(*this, [this] { load(); });
    pageChanger_._init((Catalogue::stageList.size() + kEntries - 1) / kEntries);
}

void DescriptListScene::_start() {
    BasicScene::_start();
    pageChanger_.addEvent();
    buttonFlag_.watch(child("closeButton"), kCloseButton);
    for (int place = 0; place < kEntries; ++place) buttonFlag_.watch(entry(place), place);
}

std::optional<StageState> DescriptListScene::storyAt(int place) const {
    const int position = (pageChanger_.currentPage() - 1) * kEntries + place;
    if (position >= std::ssize(Catalogue::stageList)) return std::nullopt;
    return game.pro.stageState(Catalogue::stageList[position]);
}

void DescriptListScene::my_loop() {
    drive(descriptionPop_);
    const auto button = buttonFlag_.get();
    if (button == kCloseButton) return leaveFor(SceneId::StageSelect);
    if (const auto story = button ? storyAt(*button) : std::nullopt) open(*story);
}

void DescriptListScene::load() {
    for (int place = 0; place < kEntries; ++place) {
        const auto story = storyAt(place);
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
    load();
}

}  // namespace kuorimo

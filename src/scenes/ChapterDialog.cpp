/*
 * Shows a story's chapters, keeps one of them selected and starts it. Opening picks the chapter
 * and slides the dialog in; a tap on another chapter redraws the list, and play hands the choice
 * to game.pro before leaving. open_ changes as soon as a slide begins, not when it ends.
 */
#include "scenes/ChapterDialog.h"

namespace kuorimo {
namespace {

constexpr int kButtons = 5;
constexpr double kSlideSec = 0.25, kRestingX = 320, kSlideDistance = 20, kLockedAlpha = 0.17;

}  // namespace

ChapterDialog::ChapterDialog(const Context& game)
    : View(game, "ChapterDialog"), picture_(child("dialog.imgContainer")), story_(game.pro.stageState(1)) {
    name = "chaptersObj";
    visible = false;
}

void ChapterDialog::addEvent() {
    for (int chapter = 1; chapter <= kButtons; ++chapter) {
        game.clicks.addEventListener(button(chapter), [this, chapter] { onChapterButton(chapter); });
    }
    game.clicks.addEventListener(child("dialog.playButton"), [this] { onPlayButton(); });
    game.clicks.addEventListener(child("dialog.closeButton"), [this] {
        game.sound.playSE(SE_OK);
        toSelectStage();
    });
    game.clicks.addEventListener(child("bg"), [this] { toSelectStage(); });
    game.clicks.setDownMeido(child("bg"), 0);
}

void ChapterDialog::toSelectChapter(int storyNo) {
    // A call while the dialog is open changes nothing, so the player's selection stays.
    if (std::exchange(open_, true)) return;
    story_ = game.pro.stageState(storyNo);
    // A cleared story starts at chapter 1, another at its last visible chapter, stepping back over
    // locked ones: with 3 visible and 3 locked it is 2. Chapter 1 is the floor even if it is not
    // playable.
    chapter_ = story_.isCleared() ? 1 : story_.VIEW_CHAPTER_NUM();
    while (chapter_ > 1 && !story_.getChapterState(chapter_).isPlayable()) --chapter_;
    loadChapterList();

    // A closing slide may still be running, and its last step would hide the dialog again.
    slide_.stop();
    visible = true;
    alpha = 0;
    // The dialog enters from 340 to 320 and leaves from 320 to 300, so both slides go the same
    // way.
    child("dialog").x = kRestingX + kSlideDistance;
    slide_ = playTween(
        Tween::parallel({Tween::fade(*this, kSlideSec, 1), Tween::to(child("dialog"), kSlideSec, {.x = kRestingX})}));
}

void ChapterDialog::toSelectStage() {
    if (!std::exchange(open_, false)) return;
    slide_.stop();
    const auto leave = Tween::parallel(
        {Tween::fade(*this, kSlideSec, 0), Tween::to(child("dialog"), kSlideSec, {.x = kRestingX - kSlideDistance})});
    slide_ = playTween(Tween::serial({leave, Tween::call([this] { visible = false; })}));
}

void ChapterDialog::loadChapterList() {
    picture_.setBitmapData(game.bitmaps.getTitleListBmp(story_.stageNo, true));
    for (int chapter = 1; chapter <= kButtons; ++chapter) {
        const auto state = story_.getChapterState(chapter);
        button(chapter).visible = chapter <= story_.VIEW_CHAPTER_NUM() && state.isListView();
        // A locked chapter is dimmed but keeps its listener, which answers a tap with SE_NG.
        button(chapter).alpha = state.isPlayable() ? 1 : kLockedAlpha;
    }
    Clip& marker = child("dialog.selected");
    marker.x = button(chapter_).x;
    marker.y = button(chapter_).y;
    marker.gotoAndStop(chapter_);
}

void ChapterDialog::onChapterButton(int chapter) {
    if (!story_.getChapterState(chapter).isPlayable()) return game.sound.playSE(SE_NG);
    game.sound.playSE(SE_OK);
    chapter_ = chapter;
    loadChapterList();
}

void ChapterDialog::onPlayButton() {
    if (!story_.getChapterState(chapter_).isPlayable()) return game.sound.playSE(SE_NG);
    // The selection has to be made before leaving, because PlayScene reads it in its constructor.
    game.pro.select(story_.stageNo, chapter_);
    leaveFor(SceneId::Play);
}

}  // namespace kuorimo

#pragma once

#include "popups/View.h"
#include "widgets/BitmapContainer.h"

namespace kuorimo {

/// Lets the player choose one of a story's chapters and start it.
class ChapterDialog : public View {
public:
    explicit ChapterDialog(const Context& game);

    void addEvent();
    /// Opens on the chapter that the player would want next.
    void toSelectChapter(int storyNo);

private:
    Clip& button(int chapter) const { return child("dialog.chapter" + std::to_string(chapter) + "Button"); }
    void loadChapterList();
    void onChapterButton(int chapter);
    void onPlayButton();
    void toSelectStage();

    BitmapContainer picture_;
    StageState story_;
    int chapter_ = 1;
    bool open_ = false;
    TweenHandle slide_;
};

}  // namespace kuorimo

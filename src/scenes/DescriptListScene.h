#pragma once

#include <deque>

#include "popups/DescriptionPop.h"
#include "scenes/BasicScene.h"

namespace kuorimo {

/// The list of explanations, five to a page. A story's opens once the story is cleared.
class DescriptListScene : public BasicScene {
public:
    explicit DescriptListScene(const Context& game);

    void _start() override;

private:
    Clip& entry(int place) const { return child("list" + std::to_string(place + 1)); }
    /// The list position of a place on the page shown.
    int positionOf(int place) const { return (pageChanger_.currentPage() - 1) * kEntries + place; }
    /// Nothing past the end of the list.
    std::optional<StageState> storyAt(int position) const;
    void my_loop() override;
    void after_loop() override { entryRequest_.reset(); }
    void load();
    void open(const StageState& story);

    static constexpr int kEntries = 5;

    PageChanger pageChanger_;
    std::deque<BitmapContainer> pictures_;
    /// The list position of the entry tapped since the last frame, on the page it was tapped on; a later tap wins.
    std::optional<int> entryRequest_;
    /// The close button waits, once tapped, for a frame that serves no entry.
    bool closeRequested_ = false;
    std::shared_ptr<DescriptionPop> descriptionPop_;
};

}  // namespace kuorimo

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
    /// Nothing past the end of the list.
    std::optional<StageState> storyAt(int place) const;
    void my_loop() override;
    void after_loop() override { buttonFlag_.clear(); }
    void load();
    void open(const StageState& story);

    PageChanger pageChanger_;
    std::deque<BitmapContainer> pictures_;
    /// An entry's place on the page, or the close button.
    TapFlag<int> buttonFlag_;
    std::shared_ptr<DescriptionPop> descriptionPop_;
};

}  // namespace kuorimo

#pragma once

#include "popups/Base_pop.h"
#include "popups/PagedText.h"

namespace kuorimo {

/// Lets the player read the chapter's story and question again.
class Refrain : public Base_pop {
public:
    explicit Refrain(const Context& game)
        : Base_pop(game, "Refrain"), pages_(game, child("pageChanger"), child<TextField>("story_txt")) {}

    void setup(const ChapterData& chapter);

private:
    void addEvent() override;

    PagedText pages_;
};

}  // namespace kuorimo

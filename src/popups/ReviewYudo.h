#pragma once

#include "popups/Base_pop.h"

namespace kuorimo {

/// Asks the player how the game is, then for a store review, then says thanks. After the thanks it never returns.
class ReviewYudo : public Base_pop {
public:
    explicit ReviewYudo(const Context& game) : Base_pop(game, "ReviewYudo"), buttonFlag_(game.clicks) {}

private:
    enum class Button { Pleased, Displeased, Review, Ignore, Close };

    void addEvent() override;
    bool my_loop() override;
    void after_loop() override { buttonFlag_.clear(); }
    void showStep(int step);

    TapFlag<Button> buttonFlag_;
};

}  // namespace kuorimo

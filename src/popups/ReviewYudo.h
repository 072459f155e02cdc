#pragma once

#include "popups/Base_pop.h"

namespace kuorimo {

/// Asks the player how the game is, then for a store review, then says thanks. After the thanks it never returns.
class ReviewYudo : public Base_pop {
public:
    explicit ReviewYudo(const Context& game)
        : Base_pop(game, "ReviewYudo"),
          ratingFlag_(game.clicks, TapFlag<Rating>::Keep::First),
          buttonFlag_(game.clicks) {}

private:
    enum class Rating { Pleased, Displeased };
    enum class Button { Review, Ignore, Close };

    void addEvent() override;
    bool my_loop() override;
    void after_loop() override {
        ratingFlag_.clear();
        buttonFlag_.clear();
    }
    void showStep(int step);

    /// A rating stands once given: a second one in the same frame is not heard.
    TapFlag<Rating> ratingFlag_;
    TapFlag<Button> buttonFlag_;
};

}  // namespace kuorimo

#pragma once

#include "popups/Base_pop.h"

namespace kuorimo {

/// Offers a word-choice chapter's phrases as buttons, and reports the chosen one once it has faded out.
class SelectPhrase : public Base_pop {
public:
    explicit SelectPhrase(const Context& game) : Base_pop(game, "SelectPhrase") {}

    /// Carries the phrase's row number, from 1.
    Signal<int> selectWord;

    /// Shows up to four phrases; rows without text get no button.
    void setup(const SentenceStream& words);

private:
    Clip& addButton(const std::string& text, int number);
    void onClickWord(int number);

    bool decided_ = false;
};

}  // namespace kuorimo

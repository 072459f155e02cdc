/*
 * Lays out a popup of phrase buttons and turns one click into a single `selectWord` signal.
 * `setup` builds and spaces the buttons; a click fades the whole popup out before its number is
 * emitted.
 */
#include "chapters/SelectPhrase.h"

#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

double fontSizeFor(size_t length) {
    return length >= 31 ? 20 : length >= 25 ? 22 : length >= 19 ? 25 : length >= 16 ? 30 : 34;
}

}  // namespace

void SelectPhrase::setup(const SentenceStream& words) {
    static const std::vector<std::vector<double>> heights{{}, {510}, {420, 600}, {350, 510, 670}, {265, 445, 625, 805}};
    std::vector<Clip*> buttons;
    // Numbers follow the rows and heights the count of buttons: rows "A", "", "C" give numbers 1
    // and 3 at y 420 and 600.
    for (size_t i = 0; i < words.size() && buttons.size() + 1 < heights.size(); ++i) {
        if (!words[i].sentence.empty()) buttons.push_back(&addButton(words[i].sentence, static_cast<int>(i) + 1));
    }
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->y = heights[buttons.size()][i];
}

Clip& SelectPhrase::addButton(const std::string& text, int number) {
    Clip& button = addChild(runtime().make<Clip>(runtime(), "PhraseContainer"));
    button.name = "phrase" + std::to_string(number);
    button.x = AppInfo::stageWidth / 2.0;
    auto& label = button.child<TextField>("in_txt");
    label.setAutoSize(TextField::AutoSize::Height);
    label.setFontSize(fontSizeFor(decodeUtf8(text).size()));
    label.setText(text);
    label.y = -label.height() / 2;
    game.clicks.addEventListener(button, [this, number] { onClickWord(number); });
    return button;
}

void SelectPhrase::onClickWord(int number) {
    // While `isShownInterAdMC` holds, the click returns before `decided_` is set, so it does not
    // use up the one choice.
    if (game.ads.isShownInterAdMC() || std::exchange(decided_, true)) return;
    playTween(Tween::serial({Tween::fade(*this, 0.8, 0), Tween::call([this, number] {
                                 _stop();
                                 selectWord.emit(number);
                             })}));
}

}  // namespace kuorimo

/*
 * Draws a message with an optional button over the whole display and brings itself back to the
 * front as frames pass. Showing another message first drops the children of the previous one.
 */
#include "save/StorageErrorPanel.h"

#include "core/Str.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace kuorimo {
namespace {

constexpr TextFormat kFormat{24, 0x000000, FontFace::Gothic};
constexpr double kPadding = 20;

}  // namespace

void StorageErrorPanel::show(const std::string& message, const std::string& buttonLabel,
                             std::function<void()> onPress) {
    removeAllChildren();
    // Measured here, since storage is opened before start-up has measured the display.
    const auto metrics = measureDisplay(core_.platform.device);
    // Moves the origin from the stage's corner to the display's. A display 60 wider than the stage
    // gives x = -30, so the background drawn from 0 also covers the margins.
    x = (AppInfo::stageWidth - metrics.displayWidth) / 2.0;
    y = (AppInfo::stageHeight - metrics.displayHeight) / 2.0;
    addChild(runtime().make<Shape>(runtime()))
        .fillRect({0, 0, 1.0 * metrics.displayWidth, 1.0 * metrics.displayHeight}, 0xFAFAD2);

    auto& text = addChild(runtime().make<TextField>(runtime(), 540, 0, kFormat));
    text.x = text.y = 50;
    text.setWordWrap(true);
    text.setText(Str::replaceAll(message, "\t", " "));
    // The height starts as 0 and can be set only now that the wrapped text has been measured. The
    // button is placed by the resulting bottom edge.
    text.setSize(text.width(), text.textHeight() + kPadding);
    if (!buttonLabel.empty()) addButton(buttonLabel, text.bounds().bottom(), std::move(onPress));

    core_.root.bringToFront(*this);
    // While the game is suspended it is not drawn, and whatever covers it then is covered again at the resume.
    runtime().enterFrame.connect(
        *this,
        [this] {
            if (!core_.state.chudanFlg) core_.root.bringToFront(*this);
        },
        -1);
}

void StorageErrorPanel::addButton(const std::string& label, double top, std::function<void()> onPress) {
    auto& button = addChild(runtime().make<Sprite>(runtime()));
    button.x = 100;
    button.y = top;
    auto& box = button.addChild(runtime().make<Shape>(runtime()));
    auto& text = button.addChild(runtime().make<TextField>(runtime(), 0, 0, kFormat));
    text.setAutoSize(TextField::AutoSize::Both);
    text.setText(label);
    text.x = text.y = kPadding / 2;
    // The box is added before the text so that it lies beneath, but filled after it, since its
    // size follows the label: a text 100 wide gets a box of 120.
    box.fillRect({0, 0, text.width() + kPadding, text.height() + kPadding}, 0x66CCFF);
    button.clicked.connect(*this, std::move(onPress));
}

}  // namespace kuorimo

#pragma once

#include "runtime/TextField.h"

namespace kuorimo {

/// Wraps a field's text and keeps it vertically centred on the box that the field has in the art.
class TextAutoFitter {
public:
    explicit TextAutoFitter(TextField& field) : field_(field), middle_(field.bounds().center().y) {
        field.setWordWrap(true);
        field.setAutoSize(TextField::AutoSize::Height);
    }

    void setText(std::string_view text) {
        field_.setText(text);
        field_.y = middle_ - field_.height() / 2;
    }
    /// Takes effect on the centring with the next text.
    void setTextSize(double size) { field_.setFontSize(size); }

private:
    TextField& field_;
    double middle_;
};

}  // namespace kuorimo

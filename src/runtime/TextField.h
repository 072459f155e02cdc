#pragma once

#include <optional>
#include <string_view>

#include "runtime/DisplayObject.h"
#include "runtime/TextFormat.h"

namespace kuorimo {

/// A box of plain text, never markup, whose characters may each have their own colour and size. The origin is its
/// top left corner; lines that do not fit its height are not drawn.
class TextField : public DisplayObject {
public:
    /// What a character has of its own; the rest comes from the field's format.
    struct Style {
        std::optional<uint32_t> color = {};
        std::optional<double> size = {};
    };
    /// Height keeps the width; Both also shrinks or grows the width to the text.
    enum class AutoSize { None, Height, Both };

    TextField(Runtime& runtime, double width, double height, const TextFormat& format = {});

    /// An input field takes the keyboard when it is tapped.
    bool isInput = false;
    /// The most characters that can be typed; 0 for any number.
    size_t maxChars = 0;
    /// The player typed or erased something.
    Signal<> changed;

    std::string text() const;
    void setText(std::string_view text);
    void appendText(std::string_view text, const Style& style);
    /// Styles the characters from `begin` up to `end`.
    void setStyle(size_t begin, size_t end, const Style& style);

    const TextFormat& format() const { return format_; }
    void setFontSize(double size);
    void setWordWrap(bool wrap);
    void setAutoSize(AutoSize autoSize) { autoSize_ = autoSize; }
    void setSize(double width, double height);

    double width() const { return autoSize_ == AutoSize::Both && !wrap_ ? textWidth() : width_; }
    double height() const { return autoSize_ == AutoSize::None ? height_ : textHeight(); }
    double textWidth() const;
    double textHeight() const;
    size_t lineCount() const { return lines().size(); }
    double lineHeight() const { return format_.size * format_.lineSpacing; }
    /// The width that a text would have on one line, in the field's font at its own or the given size.
    double measure(std::u32string_view text, std::optional<double> size = {}) const;

    /// Keyboard input: appends the text, where each '\b' erases a character.
    void type(std::string_view text);

    Rect localBounds() const override { return {0, 0, width(), height()}; }
    DisplayObject* tapTarget(Point local) override;
    std::vector<std::string> texts() const override;

private:
    struct Line {
        size_t begin = 0, end = 0;
        double width = 0, size = 0;
    };

    void paint(DrawList& list, const DrawState& state) const override;
    const std::vector<Line>& lines() const;
    size_t lineEnd(size_t begin) const;
    double sizeAt(size_t index) const { return styles_[index].size.value_or(format_.size); }
    double advanceAt(size_t index) const { return measure({&text_[index], 1}, sizeAt(index)); }

    std::u32string text_;
    std::vector<Style> styles_;
    TextFormat format_;
    double width_, height_;
    bool wrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    /// Empty until the text has been laid out.
    mutable std::vector<Line> lines_;
};

}  // namespace kuorimo

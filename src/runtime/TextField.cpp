/*
 * Holds text as whole code points with a parallel list of styles, one for each character, and
 * breaks it into lines only when something asks. `lines()` caches the layout, and sizes, line
 * counts and painting all read from it. A method that changes text, styles, size or wrapping must
 * therefore clear `lines_`, and one that changes the text must also keep `styles_` at the same
 * length.
 */
#include "runtime/TextField.h"

#include "runtime/Runtime.h"
#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

// Summed character widths carry rounding errors, and text that exactly fills the field should
// still fit.
constexpr double kSlack = 0.01;

// Allows a break between any two characters, even inside a Latin word, unless the second may not
// start a line or the first may not end one.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"、。，．・：；？！ー…」』）】ゃゅょっャュョッ,.!?)";
    constexpr std::u32string_view kNeverLast = U"「『（【(";
    return kNeverFirst.find(after) == std::u32string_view::npos && kNeverLast.find(before) == std::u32string_view::npos;
}

double indentOf(TextAlign align, double room) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room;
}

}  // namespace

TextField::TextField(Runtime& runtime, double width, double height, const TextFormat& format)
    : DisplayObject(runtime), format_(format), width_(width), height_(height) {}

std::string TextField::text() const {
    return encodeUtf8(text_);
}

void TextField::setText(std::string_view text) {
    text_.clear();
    styles_.clear();
    appendText(text, {});
}

void TextField::appendText(std::string_view text, const Style& style) {
    text_ += decodeUtf8(text);
    // Only the new characters get `style`, since resizing leaves the existing entries alone.
    styles_.resize(text_.size(), style);
    lines_.clear();
}

void TextField::setStyle(size_t begin, size_t end, const Style& style) {
    for (size_t i = begin; i < std::min(end, styles_.size()); ++i) styles_[i] = style;
    lines_.clear();
}

void TextField::setFontSize(double size) {
    format_.size = size;
    lines_.clear();
}

void TextField::setWordWrap(bool wrap) {
    wrap_ = wrap;
    lines_.clear();
}

void TextField::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    lines_.clear();
}

double TextField::textWidth() const {
    // Taking the maximum needs at least one line, which `lines()` supplies even for empty text.
    return std::ranges::max(lines(), {}, &Line::width).width;
}

double TextField::textHeight() const {
    double sizes = 0;
    for (const auto& line : lines()) sizes += line.size;
    return sizes * format_.lineSpacing;
}

double TextField::measure(std::u32string_view text, std::optional<double> size) const {
    double ems = 0;
    // Advances are in units of the font size, so they can be summed first and scaled once.
    for (const char32_t character : text) ems += runtime().fonts.advance(format_.face, character);
    return ems * size.value_or(format_.size);
}

void TextField::type(std::string_view text) {
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\b' && !text_.empty()) text_.pop_back();
        // Control characters, line breaks among them, are dropped. The limit counts the text
        // already there, but `setText` and `appendText` are not held to it.
        if (character >= U' ' && (maxChars == 0 || text_.size() < maxChars)) text_ += character;
    }
    styles_.resize(text_.size());
    lines_.clear();
    // Comes last, so that listeners see the new text and a fresh layout.
    changed.emit();
}

DisplayObject* TextField::tapTarget(Point local) {
    auto* target = DisplayObject::tapTarget(local);
    return target != nullptr && isInput ? this : target;
}

std::vector<std::string> TextField::texts() const {
    if (text_.empty()) return {};
    return {text()};
}

/// A line holds at least one character, however narrow the field.
size_t TextField::lineEnd(size_t begin) const {
    double used = 0;
    size_t end = begin;
    for (; end < text_.size() && text_[end] != U'\n'; ++end) {
        used += advanceAt(end);
        // Uses the set width `width_`, not `width()`, which may itself depend on the layout being
        // made.
        if (!wrap_ || end == begin || used <= width_ + kSlack) continue;
        // Walks back from the character that overflowed to the nearest permitted break. In a field
        // three characters wide, "あいう。" overflows at "。", which may not start a line, so the break
        // moves before "う". If no place is permitted, the line is cut at the overflow.
        size_t gentler = end;
        while (gentler > begin && !mayBreakBetween(text_[gentler - 1], text_[gentler])) --gentler;
        return gentler > begin ? gentler : end;
    }
    return end;
}

const std::vector<TextField::Line>& TextField::lines() const {
    if (!lines_.empty()) return lines_;
    // The `<=` gives empty text one line, and gives text ending in a line break an empty last
    // line.
    for (size_t begin = 0; begin <= text_.size();) {
        Line line{begin, lineEnd(begin), 0, 0};
        for (size_t i = begin; i < line.end; ++i) {
            line.width += advanceAt(i);
            line.size = std::max(line.size, sizeAt(i));
        }
        // An empty line has no characters to take a height from.
        if (line.end == begin) line.size = format_.size;
        lines_.push_back(line);
        const bool wrapped = line.end < text_.size() && text_[line.end] != U'\n';
        // A line break belongs to neither line and is stepped over, while a wrapped line continues
        // with the very character that did not fit.
        begin = wrapped ? line.end : line.end + 1;
    }
    return lines_;
}

void TextField::paint(DrawList& list, const DrawState& state) const {
    const double boxWidth = width(), boxHeight = height();
    double top = 0, left = 0, foot = 0;
    for (const auto& line : lines()) {
        // Splits the line's extra height evenly above and below its largest character. At size 28
        // and spacing 1.4 the line is 39.2 high and the foot lies 33.6 down, leaving 5.6 on either
        // side. Smaller characters stand on the same foot.
        foot = top + line.size * (format_.lineSpacing + 1) / 2;
        // The first line is drawn however low the box is.
        if (top > 0 && foot > boxHeight + kSlack) return;
        left = indentOf(format_.align, boxWidth - line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Rect box{left, foot - sizeAt(i), advanceAt(i), sizeAt(i)};
            list.push_back({state, box, GlyphPaint{text_[i], format_.face, styles_[i].color.value_or(format_.color)}});
            left = box.right();
        }
        top += line.size * format_.lineSpacing;
    }
    // After the loop, `left` and `foot` describe the end of the last line, which is where typing
    // adds characters.
    if (runtime().pointer.focus() == this) {
        list.push_back({state, {left + 1, foot - format_.size, 2, format_.size}, FillPaint{format_.color}});
    }
}

}  // namespace kuorimo

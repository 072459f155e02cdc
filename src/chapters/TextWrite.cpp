/*
 * Turns queued text into a growing display, one step per writeLoop call. addText appends decoded
 * characters to a single queue, and rows are kept only as index ranges into it, so show can
 * rebuild the field's text from those ranges after a step. writeLoop does nothing until writeStart
 * has been called, and once the queue runs out a short end delay passes before the writer stops
 * itself.
 */
#include "chapters/TextWrite.h"

#include <cmath>

#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

constexpr int kDefaultWait = 1;
constexpr double kEndDelaySec = 0.2, kRightMargin = 3;

}  // namespace

TextWrite::TextWrite(TextField& field, int fps)
    : field_(field),
      visibleLines_(std::max<size_t>(1, std::lround(std::floor(field.height() / field.lineHeight() + 1e-6)))),
      endDelay_(static_cast<int>(std::lround(fps * kEndDelaySec))) {
    field.setWordWrap(false);
    clearText();
}

void TextWrite::addText(std::string_view text) {
    if (!queue_.empty()) queue_ += U'\n';
    for (const char32_t character : decodeUtf8(text)) {
        queue_ += character == U'\r' || character == U'Θ' ? U'\n' : character;
    }
}

void TextWrite::writeStart() {
    if (std::exchange(started_, true)) return;
    // Count and limit start equal, so the first step after the start takes from the queue without
    // waiting.
    waitCount_ = waitLimit_ = kDefaultWait;
}

TextWrite::Step TextWrite::writeLoop() {
    if (!started_) return Step::Idle;
    if (ending_) {
        // With fps 30 the delay is 6: counting from zero, five calls report AllShown here and the
        // sixth reports Finished.
        if (++endCount_ < endDelay_) return Step::AllShown;
        started_ = ending_ = false;
        return Step::Finished;
    }
    if (position_ == queue_.size()) {
        ending_ = true;
        return Step::AllShown;
    }
    // A limit of 3 gives two idle steps and takes on the third.
    if (++waitCount_ < waitLimit_) return Step::Writing;
    waitCount_ = 0;
    queue_[position_] == U'\n' ? takeLineBreak() : takeCharacter();
    show();
    return Step::Writing;
}

void TextWrite::takeLineBreak() {
    waitLimit_ = lineBreakWait_;
    lineIsOpen_ = false;
    // Of two breaks in a row, the first adds an empty row; a single break only closes the line,
    // and the next character opens the new one.
    if (++position_ < queue_.size() && queue_[position_] == U'\n') lines_.emplace_back();
}

void TextWrite::takeCharacter() {
    const char32_t character = queue_[position_];
    // The candidate is measured together with the line: in a field 100 wide, a total of 97 still
    // fits and 98 wraps.
    if (lineIsOpen_ && widthOf({lines_.back().begin, position_ + 1}) > field_.width() - kRightMargin) {
        // It begins the next line, and first waits once more as long as the character before it asked.
        lineIsOpen_ = false;
        if (++waitCount_ < waitLimit_) return;
        waitCount_ = 0;
    }
    // A character goes on an empty line even when it is wider than the field.
    if (!lineIsOpen_) openLine();
    lines_.back().end = ++position_;
    waitLimit_ = kDefaultWait + (extraWaits_.contains(character) ? extraWaits_.at(character) : 0);
}

void TextWrite::openLine() {
    if (lines_.size() >= visibleLines_) {
        lines_.resize(visibleLines_);
        lines_.erase(lines_.begin());
    }
    lines_.push_back({position_, position_});
    lineIsOpen_ = true;
}

double TextWrite::widthOf(const Line& line) const {
    double width = 0;
    for (size_t i = line.begin; i < line.end; ++i) width += field_.measure({&queue_[i], 1});
    return width;
}

void TextWrite::show() {
    std::u32string shown;
    for (const auto& line : lines_) {
        if (&line != &lines_.front()) shown += U'\n';
        shown.append(queue_, line.begin, line.end - line.begin);
    }
    field_.setText(encodeUtf8(shown));
}

void TextWrite::textAllWrite() {
    // Rows that a skip queues during the end delay have to be shown too.
    if (position_ < queue_.size()) ending_ = false;
    while (started_ && !ending_) writeLoop();
}

void TextWrite::textAllSkip() {
    textAllWrite();
    while (started_) writeLoop();
}

void TextWrite::clearText() {
    queue_.clear();
    lines_.clear();
    position_ = endCount_ = 0;
    started_ = ending_ = lineIsOpen_ = false;
    show();
}

char32_t TextWrite::getLastChar() const {
    // One is added because writeLoop raises the count before comparing it.
    const bool due = started_ && !ending_ && position_ < queue_.size() && waitCount_ + 1 >= waitLimit_;
    return due && queue_[position_] != U'\n' ? queue_[position_] : 0;
}

}  // namespace kuorimo

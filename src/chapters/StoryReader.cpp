/*
 * Paces a label's rows through the text window. `open` splits the rows into pages and reads the
 * first; after that each `step` either writes more of the current row or, once it is written, lets
 * `idle` count frames until the next may come. Rows are borrowed, not copied, so they must outlive
 * the reading.
 */
#include "chapters/StoryReader.h"

#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

constexpr int kLineLength = 18, kPageLines = 9;
// In idle frames. Taps are ignored for a moment at an end, so that hurrying the text does not skip what follows.
constexpr int kRowPause = 8, kPagePause = 20, kPageTapGuard = 12, kLabelTapGuard = 10, kNoWait = 999;

}  // namespace

std::vector<int> StoryReader::pagesOf(const SentenceStream& rows) {
    std::vector<int> pages;
    int page = 1, used = 0;
    for (const auto& row : rows) {
        // Rounds up to whole lines: 40 characters take (40 + 17) / 18 = 3, and an empty row still
        // takes 1. Rows of 4, 4 and 3 lines land on pages 1, 1 and 2, as 8 + 3 exceeds 9.
        const int lines =
            std::max(1, (static_cast<int>(decodeUtf8(row.sentence).size()) + kLineLength - 1) / kLineLength);
        if (used > 0 && used + lines > kPageLines) {
            ++page;
            used = 0;
        }
        used += lines;
        pages.push_back(page);
    }
    return pages;
}

void StoryReader::open(const SentenceStream& rows, bool centred) {
    rows_ = &rows;
    pages_ = pagesOf(rows);
    next_ = 0;
    centred ? startOnFourthLine() : window_.textWriter.clearText();
    if (hasNext()) read();
}

void StoryReader::readRest() {
    // Each row is written before the next is queued, as in reading; queued together, the break that ends a row and
    // the one that begins the next would read as an empty line between them.
    while (hasNext()) {
        window_.textWriter.textAllWrite();
        read();
    }
    window_.textWriter.textAllWrite();
}

StoryReader::Pace StoryReader::step() {
    if (rows_ == nullptr) return Pace::Free;
    if (!window_.textWriter.isStart()) return idle();
    window_.textWriter.writeLoop();
    if (window_.isHeld()) {
        window_.showQuick(true);
        // Writing a second time in the same frame is what hurries the text while the window is
        // held.
        window_.textWriter.writeLoop();
    }
    return Pace::Busy;
}

StoryReader::Pace StoryReader::idle() {
    const int pause = (endsPage() ? kPagePause : kRowPause) + waitFrame_;
    const bool tapped = window_.wasTapped();
    // The count comes first in the condition so that it advances on every idle frame. With a pause
    // of 8, an untouched row gives way on the ninth.
    const bool due = ++waitCnt_ > pause || tapped || window_.isHeld();
    if (!hasNext()) {
        if (waitCnt_ <= kLabelTapGuard) return Pace::Busy;
        if (tapped) return Pace::Ended;
        window_.showEndMarker();
        // With "Wait@30" on the last row the pause is 38: from count 11 a tap ends the label, and
        // without one it turns free at 38.
        return waitCnt_ < pause ? Pace::Busy : Pace::Free;
    }
    // Holding hurries rows within a page but does not turn it; that takes "Auto" or a tap after
    // the guard of 12 frames.
    if (due && (!endsPage() || autoTapMode_ || (tapped && waitCnt_ > kPageTapGuard))) {
        window_.forgetTap();
        read();
    } else if (endsPage()) {
        window_.showEndMarker();
    }
    return Pace::Busy;
}

void StoryReader::read() {
    if (endsPage()) window_.textWriter.clearText();
    const Sentence& row = (*rows_)[next_++];
    // Reset before the commands run, since "NoWait" and "Auto" set these two for the row being
    // read.
    waitCnt_ = 0;
    autoTapMode_ = false;
    if (!row.sentence.empty()) lastSentence_ = row.sentence;
    runCommands(row);
    window_.textWriter.addText(row.sentence + "\n");
    window_.textWriter.writeStart();
    window_.hideEndMarker();
    row.stopSound == "bgm" ? sound_.stopBGM() : sound_.stopSE(row.stopSound);
    sound_.playSE(row.sound);
}

void StoryReader::runCommands(const Sentence& row) {
    waitFrame_ = 0;
    for (const auto& command : row.commands) {
        // "Jump@Answer2" splits into "Jump" and "Answer2"; without an "@" the whole command is the
        // action and the target is empty.
        const auto at = command.find('@');
        const auto action = command.substr(0, at), target = at == std::string::npos ? "" : command.substr(at + 1);
        if (action == "TextCenter") startOnFourthLine();
        if (action == "NoWait") waitCnt_ = kNoWait;
        if (action == "Auto") autoTapMode_ = true;
        if (action == "Wait") waitFrame_ = std::clamp(SaveValue(target).toInt(), 0, kNoWait);
        handler_(action, target);
    }
}

void StoryReader::startOnFourthLine() {
    TextWrite& writer = window_.textWriter;
    writer.clearText();
    writer.addText("\n\n\n\n");
    writer.writeStart();
    writer.textAllSkip();
}

}  // namespace kuorimo

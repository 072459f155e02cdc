#pragma once

#include <map>

#include "runtime/TextField.h"

namespace kuorimo {

/// Types plain text into a field one character a step, breaking lines itself and scrolling when the field is full.
class TextWrite {
public:
    enum class Step { Idle, Writing, AllShown, Finished };

    TextWrite(TextField& field, int fps);

    /// Queues a text, on a new line when something was queued before.
    void addText(std::string_view text);
    void writeStart();
    Step writeLoop();
    /// Shows everything at once; the end delay still follows.
    void textAllWrite();
    /// Shows everything at once and ends.
    void textAllSkip();
    void clearText();

    bool isStart() const { return started_; }
    /// The character that the next step will show; 0 during a pause, at a line break and at the end.
    char32_t getLastChar() const;

    /// Steps to wait after a line break, and extra steps after a character.
    void setMachiKai(int steps) { lineBreakWait_ = steps; }
    void setMachi(char32_t character, int steps) { extraWaits_[character] = steps; }

private:
    /// A stretch of the queue.
    struct Line {
        size_t begin = 0, end = 0;
    };

    double widthOf(const Line& line) const;
    void takeLineBreak();
    void takeCharacter();
    void openLine();
    void show();

    TextField& field_;
    size_t visibleLines_;
    int endDelay_;
    std::u32string queue_;
    size_t position_ = 0;
    std::vector<Line> lines_;
    std::map<char32_t, int> extraWaits_;
    int lineBreakWait_ = 0, waitCount_ = 0, waitLimit_ = 0, endCount_ = 0;
    bool started_ = false, ending_ = false, lineIsOpen_ = false;
};

}  // namespace kuorimo

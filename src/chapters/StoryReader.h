#pragma once

#include "chapters/TextWindow.h"

namespace kuorimo {

/// Feeds a label's rows to the text window at a reading pace, a page at a time, and plays their sounds.
class StoryReader {
public:
    enum class Pace { Busy, Free, Ended };
    using CommandHandler = std::function<void(const std::string& action, const std::string& target)>;

    /// The reader acts on the commands that concern pace; every command also goes to the handler.
    StoryReader(TextWindow& window, SoundMaster& sound, CommandHandler handler)
        : window_(window), sound_(sound), handler_(std::move(handler)) {}

    /// Clears the window and reads the first row; `centred` starts it on the fourth line.
    void open(const SentenceStream& rows, bool centred);
    void close() { rows_ = nullptr; }
    /// Reads every remaining row at once, with its commands and sounds.
    void readRest();
    /// One frame. Free means that the text is complete or there is none; Ended, that the player has tapped it away.
    Pace step();

    void runCommands(const Sentence& row);
    /// The page on which each row is read, counted from 1: a long row takes more than one line of a page.
    static std::vector<int> pagesOf(const SentenceStream& rows);
    /// The last row read that had any text.
    const std::string& lastSentence() const { return lastSentence_; }

private:
    bool hasNext() const { return rows_ != nullptr && next_ < rows_->size(); }
    bool endsPage() const { return hasNext() && next_ > 0 && pages_[next_] != pages_[next_ - 1]; }
    Pace idle();
    void read();
    void startOnFourthLine();

    TextWindow& window_;
    SoundMaster& sound_;
    CommandHandler handler_;
    const SentenceStream* rows_ = nullptr;
    std::vector<int> pages_;
    size_t next_ = 0;
    int waitCnt_ = 0, waitFrame_ = 0;
    bool autoTapMode_ = false;
    std::string lastSentence_;
};

}  // namespace kuorimo

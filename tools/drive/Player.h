#pragma once

#include <functional>

#include "drive/Driver.h"

namespace kuorimo {

/// Plays the game through the driver as a patient player would. Each step throws, saying what it waited for, when
/// the game does not get there.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    /// Runs after every frame that passes.
    std::function<void()> onFrame = [] {};

    bool isIn(const std::string& scene) const { return driver_.state().scene == scene; }
    bool sees(const std::string& popup) const;
    /// Whether any text on the screen holds this.
    bool reads(const std::string& text) const;

    void wait(int frames);
    /// `meanwhile` runs every few frames until `done`.
    void until(
        const std::string& what, const std::function<bool()>& done, const std::function<void()>& meanwhile = [] {});
    void awaitScene(const std::string& scene);
    /// Waits until a tap can reach the thing, and taps it once.
    void tap(const std::string& name);
    /// Taps until it has had its effect, since a button takes no taps while its pop-up opens.
    void tapUntil(const std::string& name, const std::function<bool()>& done);
    void open(const std::string& button, const std::string& popup);
    void close(const std::string& button, const std::string& popup);
    void goTo(const std::string& button, const std::string& scene);

    /// Reads on until the chapter can be answered, or has ended by itself.
    void readToQuestion();
    /// Taps the answer object or phrase of that number; 0 taps the background.
    void answer(int number);
    /// Reads on, past the found item, until the result or the failed pop-up.
    void readToVerdict();
    /// Reads the chapter, answers it rightly and reads on to the result.
    void clearChapter();
    /// Taps the text window if it is there.
    void readOn() { tapIfThere("textObjC"); }

private:
    void tapIfThere(const std::string& name);

    Driver& driver_;
};

}  // namespace kuorimo

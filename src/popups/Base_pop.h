#pragma once

#include "popups/View.h"
#include "widgets/TapFlag.h"

namespace kuorimo {

/// The base of the pop-ups that code opens and closes, at once or with a fade.
class Base_pop : public Popup {
public:
    using Popup::Popup;

    /// Does nothing while it is open.
    void _start();
    void _stop();
    void play_loop() override;

protected:
    /// Runs as it opens: the place to register taps, which are all dropped again when it closes.
    virtual void addEvent() {}
    virtual void removeEvent() {}
    /// The frame's work while it is open and not fading; answers whether it did something.
    virtual bool my_loop() { return false; }
    /// Runs at the end of every step.
    virtual void after_loop() {}

    /// `onOpened` runs in the first step after the fade.
    void playStartTween(double seconds, double delay = 0, std::function<void()> onOpened = {});
    /// Closes in the first step after the fade.
    void playCloseTween(double seconds);
    bool isFading() const { return afterFade_ != nullptr; }
    /// While idle it shows the rectangle ad over the placeholder, in place of the footer banner.
    void registAd(DisplayObject& placeholder) { adTarget_ = &placeholder; }

private:
    void showAds(bool idle);

    TweenHandle fade_;
    std::function<void()> afterFade_;
    DisplayObject* adTarget_ = nullptr;
    bool isAdStart_ = false, bannerStopped_ = false;
};

}  // namespace kuorimo

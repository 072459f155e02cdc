#pragma once

#include "popups/View.h"
#include "widgets/TapFlag.h"

namespace kuorimo {

/// The base of the pop-ups that open by playing their timeline from "showPop" and close by stepping it back.
class BasePop : public Popup {
public:
    using Popup::Popup;

    virtual void startShowPop();
    void play_loop() override;

protected:
    /// Runs once the opening has ended: the place to register taps.
    virtual void finishShowPop() = 0;
    /// Drops every tap at once; a second request is ignored.
    void startClosePop();
    bool isWaiting() const { return isStart() && status_ == PopAnimationStatus::WAIT; }

private:
    enum class PopAnimationStatus { WAIT, SHOWING, CLOSING };
    PopAnimationStatus status_ = PopAnimationStatus::WAIT;
};

}  // namespace kuorimo

#pragma once

#include "popups/BasePop.h"
#include "popups/DougaNotifyPop.h"
#include "widgets/TextAutoFitter.h"

namespace kuorimo {

/// What the hint and failed pop-ups share: a chapter's hint, offered for a rewarded video.
class HintOffer : public BasePop {
public:
    void setup(const ChapterState& chapter);
    void play_loop() override;

protected:
    enum class Button { Hint, Close, Retry };

    /// `placement` names the video for analytics.
    HintOffer(const Context& game, const std::string& symbol, std::string placement);

    void finishShowPop() override;
    /// Shows one of the dialogs in `animeObj`.
    void showDialog(std::string_view name);
    /// The dialog to open on when the hint is already the player's.
    virtual const char* unlockedDialog() const = 0;
    virtual void countReward() {}

    TapFlag<Button> buttonFlag;

private:
    void my_loop();
    void grantHint();

    std::string placement_;
    std::optional<ChapterState> chapter_;
    TextAutoFitter hintText_;
    std::shared_ptr<DougaNotifyPop> notifyPop_;
};

}  // namespace kuorimo

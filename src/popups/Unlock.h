#pragma once

#include "popups/DougaNotifyPop.h"
#include "widgets/BitmapContainer.h"

namespace kuorimo {

/// Opens a locked story for a key or, when the player has none, for a rewarded video. It also announces a new key.
class Unlock : public Base_pop {
public:
    explicit Unlock(const Context& game);

    void offer(const StageState& story);
    void onGiftedKey();

private:
    /// In the order in which they are served when several are tapped in one frame.
    enum class Button { Cancel, Acknowledge, UseKey, WatchVideo };

    void openOn(std::string_view dialog);
    void addEvent() override;
    bool my_loop() override;
    void after_loop() override { buttonFlag_.clear(); }
    void unlockByVideo();
    void unlock();

    int stageNo_ = 0;
    BitmapContainer keyPicture_, videoPicture_;
    TapFlag<Button> buttonFlag_;
    std::shared_ptr<DougaNotifyPop> notifyPop_;
};

}  // namespace kuorimo

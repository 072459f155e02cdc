#pragma once

#include "ads/house/HouseAd.h"

namespace kuorimo {

/// The house ad over the title. It gives up on a page that fails or takes more than three seconds.
class Zengamen : public HouseAd {
public:
    explicit Zengamen(const Core& core)
        : HouseAd(core, "Zengamen", "/app_cm/300x250_disp_ver2.php",
                  {{"app_id", std::to_string(AppInfo::appID)},
                   {"d_h", std::to_string(core.state.metrics.originalDisplayHeight)},
                   {"d_w", std::to_string(core.state.metrics.originalDisplayWidth)},
                   {"v_no", core.state.vNo}}) {
        child("mc_adFrame.button_close").pressed.connect(*this, [this] { call_stop(); });
    }

    void _start() override {
        child("mc_adFrame").visible = false;
        timeout_ = runtime().timers.after(*this, 3000, [this] { call_stop(); });
        open(child("mc_adDummy").bounds());
    }

private:
    void _complete() override {
        timeout_.cancel();
        child("mc_adFrame").visible = true;
    }
    void _error() override {
        timeout_.cancel();
        withdraw();
    }

    Timer timeout_;
};

}  // namespace kuorimo

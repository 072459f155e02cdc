/*
 * Lays the wall out for the visible area, which can be larger than the stage, and asks the server
 * for a page of matching height.
 */
#include "ads/house/Appjisha.h"

namespace kuorimo {
namespace {

constexpr int kSideMargins = 20, kTopAndBottomMargins = 120;

int wallHeight(const Core& core) {
    return std::min(core.state.metrics.originalDisplayHeight, AppInfo::stageHeight + 160);
}

}  // namespace

Appjisha::Appjisha(const Core& core)
    : HouseAd(core, "Appjisha", "/prof/index_ver3.php",
              {{"app_id", std::to_string(AppInfo::appID)},
               {"v_no", core.state.vNo},
               {"width", std::to_string(AppInfo::stageWidth - kSideMargins)},
               {"height", std::to_string(wallHeight(core) - kTopAndBottomMargins)}}) {
    const double width = core.state.metrics.originalDisplayWidth, height = wallHeight(core);
    // Half of the surplus falls on each side. A visible width 80 units above the stage's gives
    // extraX 40: the close button moves 40 right, the title and the page's corner 40 left.
    const double extraX = (width - AppInfo::stageWidth) / 2, extraY = (height - AppInfo::stageHeight) / 2;
    Clip& close = child("button_close");
    Clip& title = child("mc_moji");
    close.x += extraX;
    close.y -= extraY;
    title.x -= extraX;
    title.y -= extraY;
    const Clip& corner = child("mc_in");
    inner_ = {corner.x - extraX, corner.y - extraY, width - kSideMargins, height - kTopAndBottomMargins};
    child("anim_loading").y = inner_.center().y;
    close.pressed.connect(*this, [this] { call_stop(); });
}

}  // namespace kuorimo

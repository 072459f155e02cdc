/*
 * Opens the context once, as the extension on a phone and the stub elsewhere, and passes on each
 * status with a code as a MaxEvent.
 */
#include "ads/mediation/Max.h"

#include "ads/simulation/MaxStub.h"

namespace kuorimo {

void Max::setup() {
    if (context) return;
    context = isPhone() ? openExtension() : std::make_unique<MaxStub>(core.runtime.stage(), Runtime::kStage.height, 1);
    if (!context) throw std::runtime_error("the ad extension is not installed");
    context->onStatus = [this](const std::string& code, const std::string& level) {
        if (!code.empty()) event.emit({code, level});
    };
}

}  // namespace kuorimo

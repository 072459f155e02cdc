/*
 * Puts the parts of a rig together and drives it by taps and by pausing. A tap at a point only
 * sends the pointer events, while a tap by name first looks up the point and then lets one frame
 * pass, so that handlers put off to the next frame have run.
 */
#include "support/Rig.h"

#include "backends/DeviceProfiles.h"
#include "drive/Inspect.h"

namespace kuorimo::test {

Rig::Rig(std::string_view deviceName, const std::filesystem::path& package, Audio* audio)
    : files(package, folder.path()),
      fonts(package / "fonts"),
      facts(deviceProfile(deviceName)),
      runtime(clock, fonts, files, facts, 1),
      platform{clock,    files, http,  browser, clipboard, audio != nullptr ? *audio : silence,
               webViews, {},    facts, servers} {
    state.vNo = "1.0.0";
    state.metrics = measureDisplay(facts);
}

void Rig::tap(Point point) {
    runtime.pointer.press(point);
    runtime.pointer.release(point);
}

void Rig::tap(const std::string& name) {
    const auto point = findTapPoint(runtime, name);
    if (!point) throw std::runtime_error("a tap cannot reach " + name);
    tap(*point);
    frames(1);
}

void Rig::deactivate() {
    state.chudanFlg = true;
    // state.fps keeps the usual rate, from which activate restores it.
    runtime.setFrameRate(0);
}

void Rig::activate() {
    state.chudanFlg = false;
    runtime.setFrameRate(state.fps);
}

}  // namespace kuorimo::test

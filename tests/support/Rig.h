#pragma once

#include "backends/MemoryClipboard.h"
#include "backends/SilentAudio.h"
#include "backends/VirtualClock.h"
#include "backends/desktop/HtmlWebViews.h"
#include "backends/desktop/LocalFiles.h"
#include "backends/desktop/TtfFonts.h"
#include "core/Core.h"
#include "support/FakeHttp.h"
#include "support/Paths.h"

namespace kuorimo::test {

/// Real files in a fresh folder, whose free space a test can set.
struct TestFiles : LocalFiles {
    using LocalFiles::LocalFiles;
    uint64_t freeSpace() const override { return freeBytes; }
    uint64_t freeBytes = 1'000'000'000;
};

struct RecordingBrowser : Browser {
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

/// A runtime and a `Core` on a virtual clock, for testing a service without the rest of the game.
struct Rig : AppControl {
    explicit Rig(std::string_view deviceName = "desktop", const std::filesystem::path& package = gamePackage(),
                 Audio* audio = nullptr);

    void frames(int count) { pass(count * 1000.0 / Runtime::kFrameRate); }
    void pass(double milliseconds) { clock.run(runtime, milliseconds); }
    void tap(Point point);
    /// Taps what `find` of the driver would, and lets a frame pass; throws when a tap cannot reach it.
    void tap(const std::string& name);

    void toScene(SceneId) override {}
    void deactivate() override;
    void activate() override;

    TempFolder folder;
    VirtualClock clock{1'700'000'000'000};
    TestFiles files;
    TtfFonts fonts;
    FakeHttp http;
    RecordingBrowser browser;
    MemoryClipboard clipboard;
    DeviceFacts facts;
    ServerSettings servers;
    Runtime runtime;
    SilentAudio silence{clock};
    HtmlWebViews webViews{runtime, http};
    Platform platform;
    Device device{facts};
    RunState state;
    Core core{runtime, platform, device, state, *this, runtime.stage()};
};

}  // namespace kuorimo::test

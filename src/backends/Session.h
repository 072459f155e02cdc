#pragma once

#include "backends/Options.h"
#include "backends/desktop/CurlHttp.h"
#include "backends/desktop/FolderLock.h"
#include "backends/desktop/HtmlWebViews.h"
#include "backends/desktop/LocalFiles.h"
#include "backends/desktop/SystemBrowser.h"
#include "backends/desktop/TtfFonts.h"
#include "backends/local_server/Gateway.h"
#include "backends/phone/SimulatedPhone.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"

namespace kuorimo {

class Main;

/// One run of the game with the backends that the options choose. The window and the driver each host one.
class Session {
public:
    Session(Options options, const Clock& clock, Clipboard& clipboard, Audio& audio);
    ~Session();

    const Main& game() const { return *game_; }

    Runtime& runtime() { return runtime_; }
    TtfFonts& fonts() { return fonts_; }
    /// Null on the desktop.
    SimulatedPhone* phone() { return phone_.get(); }
    /// Whether a real server has yet to answer.
    bool isWaitingForNetwork() const { return network_.isBusy(); }

    /// Delivers network replies and runs whatever is due.
    void update();
    /// When `update` is next wanted; nothing while only input can change anything.
    std::optional<double> nextUpdateMs();
    /// Suspends and then ends the game as a phone would, so that everything is saved.
    void close();

private:
    const Options options_;
    const DeviceFacts device_;
    LocalFiles files_;
    FolderLock saveLock_;
    TtfFonts fonts_;
    CurlHttp network_;
    SystemBrowser browser_;
    Gateway gateway_;
    Runtime runtime_;
    HtmlWebViews webViews_;
    std::unique_ptr<SimulatedPhone> phone_;
    Platform platform_;
    std::unique_ptr<Main> game_;
};

}  // namespace kuorimo

/*
 * Builds the backends, the runtime and the game for one run, and drives them. The host calls
 * `update` and asks `nextUpdateMs` when to call again. Replies from the network reach the game
 * only through `update`, so a busy gateway shortens the wait.
 */
#include "backends/Session.h"

#include "app/Main.h"
#include "backends/DeviceProfiles.h"

namespace kuorimo {
namespace {

constexpr double kNetworkPollMs = 10;

}  // namespace

// Members are made in the order of their declaration in the header, and later ones use earlier
// ones: the lock needs the storage folder, and the game needs the runtime and the whole platform.
Session::Session(Options options, const Clock& clock, Clipboard& clipboard, Audio& audio)
    : options_(std::move(options)),
      device_(deviceProfile(options_.device)),
      files_(packageDirectoryOf(options_), dataDirectoryOf(options_)),
      saveLock_(files_.storageDirectory()),
      fonts_(files_.packageDirectory() / "fonts"),
      network_(options_.caFile),
      gateway_(options_.servers, files_.packageDirectory() / "pages", network_, browser_),
      runtime_(clock, fonts_, files_, device_, options_.seed.value_or(std::random_device()())),
      webViews_(runtime_, gateway_),
      phone_(options_.device == "desktop" ? nullptr : std::make_unique<SimulatedPhone>(runtime_, files_, device_)),
      platform_{clock,     files_,          gateway_,  gateway_,
                clipboard, audio,           webViews_, phone_ ? phone_->services() : Phone{},
                device_,   options_.servers},
      game_(std::make_unique<Main>(runtime_, platform_, options_.play)) {}

Session::~Session() {
    game_.reset();
    // While the backends that they hold on to are still there.
    runtime_.collect();
}

void Session::update() {
    gateway_.poll();
    runtime_.update();
    platform_.audio.update();
}

std::optional<double> Session::nextUpdateMs() {
    const auto due = runtime_.nextUpdateMs();
    if (!gateway_.isBusy()) return due;
    const double poll = runtime_.clock.elapsedMs() + kNetworkPollMs;
    // With something due at 1004 ms and the next poll at 1010 ms the answer is 1004; with nothing
    // due it is 1010.
    return std::min(due.value_or(poll), poll);
}

void Session::close() {
    runtime_.pointer.leave();
    // Suspending comes first because that is what saves the play time; the exit handler only saves
    // the analytics queue and quits.
    runtime_.deactivated.emit();
    runtime_.exiting.emit();
}

}  // namespace kuorimo

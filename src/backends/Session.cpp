#include "backends/Session.h"

#include "backends/DeviceProfiles.h"

namespace kuorimo {
namespace {

constexpr double kNetworkPollMs = 10;

}  // namespace

Session::Session(Options options, const Clock& clock, Clipboard& clipboard)
    : options_(std::move(options)),
      device_(deviceProfile(options_.device)),
      files_(packageDirectoryOf(options_), dataDirectoryOf(options_)),
      fonts_(files_.packageDirectory() / "fonts"),
      http_(options_.caFile),
      runtime_(clock, fonts_, files_, device_, options_.seed.value_or(std::random_device()())),
      platform_{clock, files_, http_, browser_, clipboard, device_, options_.servers} {}

void Session::update() {
    http_.poll();
    runtime_.update();
}

std::optional<double> Session::nextUpdateMs() {
    const auto due = runtime_.nextUpdateMs();
    if (!http_.isBusy()) return due;
    const double poll = runtime_.clock.elapsedMs() + kNetworkPollMs;
    return std::min(due.value_or(poll), poll);
}

void Session::close() {
    runtime_.pointer.leave();
    runtime_.deactivated.emit();
    runtime_.exiting.emit();
}

}  // namespace kuorimo

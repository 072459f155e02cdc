/*
 * Drives tweens by handing each one the clock time that passed since its last turn. The list and
 * the handles given out share one `Playback`, whose expired owner token is the single sign that it
 * has ended. Ended tweens stay listed until the next `Tweens::advance`.
 */
#include "runtime/Tweens.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kuorimo {

bool TweenHandle::isPlaying() const {
    return playback_ && !playback_->owner.expired();
}

void TweenHandle::skip() {
    // Endless time finishes each step and still leaves endless time for the next.
    advance(std::numeric_limits<double>::infinity());
}

void TweenHandle::stop() {
    if (playback_) playback_->owner.reset();
}

void TweenHandle::advance(double seconds) {
    // A tween's own call may come back here through `skip`, and its steps must not be entered
    // twice.
    if (!isPlaying() || playback_->advancing) return;
    // One of the tween's own calls may overwrite or destroy this handle.
    const auto playback = playback_;
    playback->advancing = true;
    if (playback->tween.advance_(seconds, playback->owner)) playback->owner.reset();
    playback->advancing = false;
}

TweenHandle Tweens::play(const Owner& owner, Tween tween) {
    TweenHandle handle;
    handle.playback_ = std::make_shared<TweenHandle::Playback>(
        TweenHandle::Playback{std::move(tween), owner.token(), clock_.elapsedMs()});
    // Listed before its first steps run, so that a `stopAll` made by one of them reaches it too.
    playing_.push_back(handle);
    handle.advance(0);
    return handle;
}

void Tweens::stopAll() {
    for (auto& handle : playing_) handle.stop();
}

bool Tweens::isAnyPlaying() const {
    return std::ranges::any_of(playing_, &TweenHandle::isPlaying);
}

void Tweens::advance(bool paused) {
    const double now = clock_.elapsedMs();
    // Goes over a copy because a tween's call may play another and so grow `playing_`. The
    // newcomer gets its first time on the next pass.
    for (auto& handle : std::vector(playing_)) {
        // The time is updated during a pause too, or the whole pause would be played at once
        // afterwards.
        const double passedMs = now - std::exchange(handle.playback_->lastMs, now);
        if (!paused) handle.advance(std::max(0.0, passedMs) / 1000);
    }
    std::erase_if(playing_, [](const TweenHandle& handle) { return !handle.isPlaying(); });
}

}  // namespace kuorimo

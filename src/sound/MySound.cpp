/*
 * Plays one sound and works out its loudness from switches, volumes, an envelope and a fade.
 * update() has to be called regularly: it counts finished plays, moves the gain along and stops
 * the sound when its plays or a fade-out are over. The envelope follows the position in the sound,
 * the fade follows the clock.
 */
#include "sound/MySound.h"

namespace kuorimo {

namespace {

// Linear between points and flat beyond them; no points mean the full share. With {0: 1, 100: 0},
// 25 gives 0.75. The next point lies strictly after the last, so the division never meets zero.
double shareAt(const std::map<double, double>& points, double at) {
    if (points.empty()) return 1;
    const auto next = points.upper_bound(at);
    if (next == points.begin()) return next->second;
    const auto last = std::prev(next);
    if (next == points.end()) return last->second;
    return std::lerp(last->second, next->second, (at - last->first) / (next->first - last->first));
}

}  // namespace

bool MySound::start(double fromMs) {
    countPlays();
    playback_.reset();
    const auto file = core_.runtime.package.path("sounds/" + std::string(entry_.asset) + ".ogg");
    playback_ = core_.platform.audio.play({file, fromMs, entry_.startMs, entry_.plays - loopCount_, gain()});
    playbackLoops_ = 0;
    if (playback_) lastPlayTime_ = core_.platform.clock.elapsedMs();
    return isPlay();
}

void MySound::_stop() {
    playback_.reset();
    chudanPositionMs_.reset();
    fade_.clear();
    loopCount_ = 0;
}

void MySound::_chudan() {
    // A second call would find no playback and overwrite the kept position with nothing.
    if (isChudan()) return;
    update();
    const auto position = playback_ ? std::optional(playback_->progress().positionMs) : std::nullopt;
    // A fade goes on by the clock, so that a fade-out cut by a suspension still ends in silence.
    auto fade = std::move(fade_);
    _stop();
    fade_ = std::move(fade);
    chudanPositionMs_ = position;
}

void MySound::_rePlay() {
    if (const auto position = std::exchange(chudanPositionMs_, {})) start(*position);
}

void MySound::setVolumeOff(bool off) {
    volumeOff_ = off;
    applyGain();
}

void MySound::mute(bool muted) {
    muted_ = muted;
    applyGain();
}

void MySound::changeMasterVol(double volume) {
    masterVol_ = volume;
    applyGain();
}

void MySound::fade(double from, double to, double milliseconds) {
    const double now = core_.platform.clock.elapsedMs();
    // At least 1 ms keeps the two keys apart; with equal keys the map would hold only the first
    // point and lose the target.
    fade_ = {{now, from}, {now + std::max(milliseconds, 1.0), to}};
    applyGain();
}

void MySound::update() {
    countPlays();
    if (fade_.empty() && envelope_.empty()) return;
    applyGain();
    const bool fadedOut =
        !fade_.empty() && fade_.rbegin()->second == 0 && fade_.rbegin()->first <= core_.platform.clock.elapsedMs();
    // A suspended sound gets here too: once its fade-out has run its time, the kept position is
    // dropped and _rePlay() does nothing.
    if (fadedOut) _stop();
}

void MySound::countPlays() {
    if (!playback_) return;
    const int completed = playback_->progress().completedPlays;
    if (completed == playbackLoops_) return;
    loopCount_ += completed - std::exchange(playbackLoops_, completed);
    if (loopCount_ < entry_.plays) {
        lastPlayTime_ = core_.platform.clock.elapsedMs();
    } else {
        _stop();
    }
}

double MySound::gain() const {
    if (volumeOff_ || muted_) return 0;
    const double positionMs = playback_ ? playback_->progress().positionMs : entry_.startMs;
    const double shape = shareAt(envelope_, positionMs) * shareAt(fade_, core_.platform.clock.elapsedMs());
    // Cut to thousandths before shaping: 0.8 * 0.3333 gives 0.266, and a share of 0.5 then makes
    // 0.133.
    return std::trunc(entry_.volume * masterVol_ * 1000) / 1000 * shape;
}

void MySound::applyGain() {
    if (playback_) playback_->setGain(gain());
}

}  // namespace kuorimo

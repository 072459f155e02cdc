#include "sound/MySound.h"

namespace kuorimo {

bool MySound::start(double fromMs) {
    update();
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
    loopCount_ = 0;
}

void MySound::_chudan() {
    if (isChudan()) return;
    update();
    const auto position = playback_ ? std::optional(playback_->progress().positionMs) : std::nullopt;
    _stop();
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

void MySound::update() {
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
    return volumeOff_ || muted_ ? 0 : std::trunc(entry_.volume * masterVol_ * 1000) / 1000;
}

void MySound::applyGain() {
    if (playback_) playback_->setGain(gain());
}

}  // namespace kuorimo

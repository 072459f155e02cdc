/*
 * Starts, stops and interrupts sounds kept by name in two maps, one for music and one for effects.
 * currentBGM_ names at most one track; stopBGM clears it, and so does the per-frame update once
 * the track has ended. Effects may overlap until playSE meets the limit on recentEffects_.
 * Interruptions are recorded per source in a hold set for each map, so one source cannot resume
 * what the other still holds.
 */
#include "sound/MySoundManager.h"

namespace kuorimo {
namespace {

constexpr size_t kMostRecentEffects = 5;
constexpr double kLoudestVolume = 2.5;

// A missing or NaN value counts as full volume. NaN is caught first because clamp cannot order it.
double savedVolume(const SaveValue& value) {
    return value.isNull() || std::isnan(value.toNumber()) ? 1 : std::clamp(value.toNumber(), 0.0, 1.0);
}

}  // namespace

MySoundManager::MySoundManager(const Core& core, MySqlLite& so) : core_(core), so_(so) {
    // The flag is itself among the keys set to 1, so volumes chosen later are not reset at the
    // next start.
    if (so.get("masterVolIni").toInt() == 0) {
        for (const char* key : {"masterVolIni", "bgmVol", "seVol"}) so.data[key] = 1;
        so.flush();
    }
    core.runtime.enterFrame.connect(*this, [this] { update(); });
}

void MySoundManager::update() {
    forEachSound(&MySound::update);
    if (currentBGM_.empty()) return;
    // An interrupted track is not playing either; the second test keeps its name for rePlayBGM.
    if (const auto& track = music_.at(currentBGM_); !track.isPlay() && !track.isChudan()) currentBGM_.clear();
}

void MySoundManager::add(Sounds& sounds, SoundEntry entry) {
    entry.volume = std::min(entry.volume, kLoudestVolume);
    entry.plays = std::max(entry.plays, 1);
    // try_emplace keeps the first entry of a name, so a later duplicate changes nothing.
    if (!entry.name.empty()) sounds.try_emplace(std::string(entry.name), core_, entry);
}

void MySoundManager::playBGM(const std::string& name) {
    if (isSuspended() || name == currentBGM_ || !music_.contains(name)) return;
    stopBGM();
    if (music_.at(name)._play()) currentBGM_ = name;
}

void MySoundManager::stopBGM() {
    if (!isSuspended() && !currentBGM_.empty()) music_.at(std::exchange(currentBGM_, ""))._stop();
}

void MySoundManager::playFadeBGM(const std::string& name, double milliseconds) {
    // Without this test, a track already playing would pass the comparison below and fade in again
    // from zero.
    if (name == currentBGM_) return;
    playBGM(name);
    if (name == currentBGM_) music_.at(name).fade(0, 1, milliseconds);
}

void MySoundManager::stopFadeBGM(double milliseconds) {
    // The name stays current during the fade, so playBGM ignores a request for it until update
    // sees the track end.
    if (!isSuspended() && !currentBGM_.empty()) music_.at(currentBGM_).fade(1, 0, milliseconds);
}

void MySoundManager::playSE(const std::string& name) {
    if (isSuspended() || !effects_.contains(name)) return;
    effects_.at(name)._play();
    if (std::ranges::count(recentEffects_, name) > 0) return;
    if (recentEffects_.size() >= kMostRecentEffects) {
        // With five names held, a sixth stops the one whose last play is oldest. ranges::min
        // returns a copy, so stopSE can erase the list entry while still comparing against its
        // name.
        stopSE(
            std::ranges::min(recentEffects_, {}, [&](const auto& other) { return effects_.at(other).lastPlayTime(); }));
    }
    recentEffects_.push_back(name);
}

void MySoundManager::stopSE(const std::string& name) {
    if (isSuspended() || !effects_.contains(name)) return;
    effects_.at(name)._stop();
    std::erase(recentEffects_, name);
}

void MySoundManager::stopSEAll() {
    for (const auto& [name, effect] : effects_) stopSE(name);
}

void MySoundManager::chudanBGM(Source source) {
    musicHolds_.insert(source);
    for (auto& [name, track] : music_) track._chudan();
}

void MySoundManager::rePlayBGM(Source source) {
    musicHolds_.erase(source);
    if (musicHolds_.empty() && !currentBGM_.empty()) music_.at(currentBGM_)._rePlay();
}

void MySoundManager::chudanSEAll(Source source) {
    effectHolds_.insert(source);
    for (auto& [name, effect] : effects_) effect._chudan();
    recentEffects_.clear();
}

void MySoundManager::rePlaySEAll(Source source) {
    effectHolds_.erase(source);
    if (!effectHolds_.empty() || isSuspended()) return;
    for (auto& [name, effect] : effects_) effect._rePlay();
}

void MySoundManager::setOff(Sounds& sounds, bool off) {
    if (isSuspended()) return;
    for (auto& [name, sound] : sounds) sound.setVolumeOff(off);
}

void MySoundManager::setMuted(bool muted) {
    forEachSound([muted](MySound& sound) { sound.mute(muted); });
}

void MySoundManager::setMasterVolume(const std::string& key, double volume) {
    // Digits past the hundredths are dropped: 0.456 is stored as 0.45.
    so_.data[key] = std::clamp(std::trunc(volume * 100) / 100, 0.0, 1.0);
    changeMasterVol();
    // Each change restarts the one-second wait, so a run of quick changes writes the file once.
    delayedSave_.cancel();
    delayedSave_ = core_.runtime.timers.after(*this, 1000, [this] { so_.flush(); });
}

void MySoundManager::changeMasterVol() {
    for (auto& [name, track] : music_) track.changeMasterVol(savedVolume(so_.get("bgmVol")));
    for (auto& [name, effect] : effects_) effect.changeMasterVol(savedVolume(so_.get("seVol")));
}

void MySoundManager::no_play_del_all() {
    if (isSuspended()) return;
    forEachSound([](MySound& sound) {
        if (!sound.isPlay()) sound._stop();
    });
    std::erase_if(recentEffects_, [&](const auto& name) { return !effects_.at(name).isPlay(); });
}

std::string MySoundManager::soundingMusic() const {
    return !currentBGM_.empty() && music_.at(currentBGM_).isPlay() ? currentBGM_ : "";
}

std::vector<std::string> MySoundManager::soundingEffects() const {
    std::vector<std::string> names;
    for (const auto& [name, effect] : effects_) {
        if (effect.isPlay()) names.push_back(name);
    }
    return names;
}

void MySoundManager::forEachSound(const std::function<void(MySound&)>& act) {
    for (auto* sounds : {&music_, &effects_}) {
        for (auto& [name, sound] : *sounds) act(sound);
    }
}

}  // namespace kuorimo

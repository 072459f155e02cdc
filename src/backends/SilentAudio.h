#pragma once

#include <map>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace kuorimo {

/// Plays nothing, but takes as long over each sound as a device would.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(const Clock& clock) : clock_(clock) {}

    std::unique_ptr<Playback> play(const PlayRequest& request) override;
    void update() override {}

private:
    const Clock& clock_;
    std::map<std::filesystem::path, double> lengthsMs_;
};

}  // namespace kuorimo

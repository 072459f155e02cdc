#pragma once

#include <AL/alc.h>

#include <vector>

#include "platform/Audio.h"

namespace kuorimo {

/// Streams sounds through OpenAL, to the sound device or into memory.
class OpenAlAudio : public Audio {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null when there is no sound device.
    static std::unique_ptr<OpenAlAudio> openDevice();
    /// Sounds only as far as `render` is called.
    static std::unique_ptr<OpenAlAudio> openLoopback();
    ~OpenAlAudio() override;

    std::unique_ptr<Playback> play(const PlayRequest& request) override;
    void update() override;
    /// The next so many mono samples of a loopback device.
    std::vector<float> render(int count);

private:
    class Stream;

    OpenAlAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    static std::unique_ptr<OpenAlAudio> start(ALCdevice* device, const int* attributes);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Stream*> streams_;
    bool paused_ = false;
};

}  // namespace kuorimo

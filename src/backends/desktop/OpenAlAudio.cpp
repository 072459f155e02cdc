/*
 * Plays Vorbis files by decoding them piecemeal into a ring of OpenAL buffers. `play` makes a
 * stream that enters itself in the device's list and queues its first buffers; `update` must then
 * be called regularly to collect played buffers and refill them. The device is paused while the
 * list is empty and resumed by the next `play`. A loopback device has no clock of its own, so
 * `render` calls `update` itself as it pulls samples.
 */
#include "backends/desktop/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <utility>

#include "backends/desktop/VorbisFile.h"

namespace kuorimo {
namespace {

// Short buffers keep each frame's decoding small; together they outlast a slow scene change.
constexpr int kBuffers = 16, kBuffersPerSecond = 20, kBuffersAtStart = 4;
constexpr float kLoudestGain = 2.5F;

}  // namespace

// One playing sound. It stands in `audio_.streams_` by address from construction to destruction,
// so it cannot be copied and must be gone before its OpenAlAudio.
class OpenAlAudio::Stream : public Playback {
public:
    Stream(OpenAlAudio& audio, PlayRequest request, std::unique_ptr<VorbisFile> file)
        : audio_(audio), request_(std::move(request)), file_(std::move(file)), playsLeft_(request_.plays) {
        alGenSources(1, &source_);
        alGenBuffers(kBuffers, buffers_.data());
        free_.assign(buffers_.begin(), buffers_.end());
        // A source's gain is capped at 1 by default, which would flatten louder requests.
        alSourcef(source_, AL_MAX_GAIN, kLoudestGain);
        Stream::setGain(request_.gain);
        if (request_.fromMs > 0) file_->seek(request_.fromMs);
        audio_.streams_.push_back(this);
        feed(kBuffersAtStart);
    }
    ~Stream() override {
        std::erase(audio_.streams_, this);
        // The source goes first, as OpenAL refuses to delete buffers that are still queued on one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBuffers, buffers_.data());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void setGain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<float>(gain)); }

    Progress progress() const override {
        // `playsLeft_` reaches 0 when the last piece is queued, not when it is heard, so the end
        // is reported only once the source has stopped too.
        if (playsLeft_ == 0 && query(AL_SOURCE_STATE) != AL_PLAYING) return {request_.plays, file_->lengthMs()};
        // The offset counts from the start of the oldest buffer still queued, so the frames of
        // those already taken off are added. At 44100 Hz, 3 buffers taken off and an offset of 441
        // make 7056 frames, or 160 ms.
        const double frames = static_cast<double>(framesDone_ + query(AL_SAMPLE_OFFSET));
        return progressAfter(request_, file_->lengthMs(), frames * 1000 / file_->rate());
    }

    // Takes back played buffers, then queues at most `mostBuffers` new ones. At 4 a call, a stream
    // gains up to 200 ms of sound each time until all 16 buffers, 800 ms, are in use.
    void feed(int mostBuffers) {
        for (int done = query(AL_BUFFERS_PROCESSED); done > 0; --done) {
            alSourceUnqueueBuffers(source_, 1, &free_.emplace_back());
            framesDone_ += file_->rate() / kBuffersPerSecond;
        }
        for (; mostBuffers > 0 && !free_.empty() && playsLeft_ > 0; --mostBuffers) queueBuffer();
        // Also after the queue has run dry.
        if (query(AL_SOURCE_STATE) != AL_PLAYING && query(AL_BUFFERS_QUEUED) > query(AL_BUFFERS_PROCESSED))
            alSourcePlay(source_);
    }

private:
    int query(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source_, what, &value);
        return value;
    }

    // Fills the last free buffer with a twentieth of a second, 2205 frames at 44100 Hz, and needs
    // `free_` not to be empty. A short read means that the file has ended: the next play continues
    // in the same buffer, so that a loop has no gap.
    void queueBuffer() {
        std::vector<int16_t> samples(static_cast<size_t>(file_->rate() / kBuffersPerSecond) * file_->channels());
        size_t count = file_->read(samples);
        while (count < samples.size() && --playsLeft_ > 0) {
            file_->seek(request_.repeatFromMs);
            const size_t more = file_->read(std::span(samples).subspan(count));
            // Nothing to read after the seek would repeat forever; with 1 left, the loop's own
            // decrement ends it.
            if (more == 0) playsLeft_ = 1;
            count += more;
        }
        alBufferData(free_.back(), file_->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(int16_t)), file_->rate());
        alSourceQueueBuffers(source_, 1, &free_.back());
        free_.pop_back();
    }

    OpenAlAudio& audio_;
    PlayRequest request_;
    std::unique_ptr<VorbisFile> file_;
    int playsLeft_;
    int64_t framesDone_ = 0;
    ALuint source_ = 0;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<ALuint> free_;
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::openDevice() {
    return start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback() {
    constexpr int kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    return start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

// Takes over the device, closing it if no context can be made; a null device gives null.
std::unique_ptr<OpenAlAudio> OpenAlAudio::start(ALCdevice* device, const int* attributes) {
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context));
}

OpenAlAudio::~OpenAlAudio() {
    // A context must not be current when it is destroyed, and the device can close only after its
    // context.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<Playback> OpenAlAudio::play(const PlayRequest& request) {
    auto file = VorbisFile::open(request.file);
    if (!file) return nullptr;
    // Resumed before the stream is made, since its constructor already starts the source.
    if (std::exchange(paused_, false)) alcDeviceResumeSOFT(device_);
    return std::make_unique<Stream>(*this, request, std::move(file));
}

void OpenAlAudio::update() {
    for (auto* stream : streams_) stream->feed(kBuffersAtStart);
    // The mixer would go on waking up for silence while the game is suspended.
    if (streams_.empty() && !std::exchange(paused_, true)) alcDevicePauseSOFT(device_);
}

std::vector<float> OpenAlAudio::render(int count) {
    std::vector<float> samples(count);
    // Goes in steps of 2205 samples, topping up the streams before each so that they cannot run
    // dry; a count of 5000 is rendered as 2205, 2205 and 590.
    for (int done = 0; done < count; done += kLoopbackRate / kBuffersPerSecond) {
        update();
        alcRenderSamplesSOFT(device_, &samples[done], std::min(count - done, kLoopbackRate / kBuffersPerSecond));
    }
    return samples;
}

}  // namespace kuorimo

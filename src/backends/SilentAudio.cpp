/*
 * Stands in for a sound device by measuring time: `play` finds the length of a file, and the
 * playback works out its progress from the clock.
 */
#include "backends/SilentAudio.h"

#include "backends/desktop/VorbisFile.h"

namespace kuorimo {
namespace {

class SilentPlayback : public Playback {
public:
    SilentPlayback(const Clock& clock, PlayRequest request, double lengthMs)
        : clock_(clock), request_(std::move(request)), lengthMs_(lengthMs), startMs_(clock.elapsedMs()) {}

    void setGain(double) override {}
    Progress progress() const override { return progressAfter(request_, lengthMs_, clock_.elapsedMs() - startMs_); }

private:
    const Clock& clock_;
    PlayRequest request_;
    double lengthMs_, startMs_;
};

}  // namespace

std::unique_ptr<Playback> SilentAudio::play(const PlayRequest& request) {
    // Each file is opened once for its length. One that cannot be opened gives null and is not
    // remembered, so the next request tries it again.
    if (!lengthsMs_.contains(request.file)) {
        const auto file = VorbisFile::open(request.file);
        if (!file) return nullptr;
        lengthsMs_[request.file] = file->lengthMs();
    }
    return std::make_unique<SilentPlayback>(clock_, request, lengthsMs_[request.file]);
}

}  // namespace kuorimo

#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace kuorimo {

/// Decodes an Ogg Vorbis file to interleaved 16-bit samples.
class VorbisFile {
public:
    /// Null when the file is missing or is not Vorbis.
    static std::unique_ptr<VorbisFile> open(const std::filesystem::path& file);
    ~VorbisFile();

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    double lengthMs() const { return lengthMs_; }

    void seek(double milliseconds);
    /// Answers how many samples were read: fewer than asked only at the end.
    size_t read(std::span<int16_t> samples);

private:
    explicit VorbisFile(std::unique_ptr<OggVorbis_File> file);

    std::unique_ptr<OggVorbis_File> file_;
    int channels_, rate_;
    double lengthMs_;
};

}  // namespace kuorimo

/*
 * Wraps libvorbisfile: opening hands over a decoder only once its headers were read, and seeking
 * moves the place from which the next read goes on.
 */
#include "backends/desktop/VorbisFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace kuorimo {

std::unique_ptr<VorbisFile> VorbisFile::open(const std::filesystem::path& file) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), opened.get()) != 0) return nullptr;
    return std::unique_ptr<VorbisFile>(new VorbisFile(std::move(opened)));
}

VorbisFile::VorbisFile(std::unique_ptr<OggVorbis_File> file)
    : file_(std::move(file)),
      channels_(ov_info(file_.get(), -1)->channels),
      rate_(static_cast<int>(ov_info(file_.get(), -1)->rate)),
      lengthMs_(ov_time_total(file_.get(), -1) * 1000) {}

VorbisFile::~VorbisFile() {
    ov_clear(file_.get());
}

void VorbisFile::seek(double milliseconds) {
    // Counts samples per channel, whatever the number of channels: 500 ms at 44100 Hz is 22050. A
    // time past the end seeks to the end.
    ov_pcm_seek(file_.get(), std::lround(std::min(milliseconds, lengthMs_) * rate_ / 1000));
}

size_t VorbisFile::read(std::span<int16_t> samples) {
    size_t count = 0;
    // One ov_read may give far less than asked, so it repeats until the span is full. It answers
    // in bytes: 4096 are 2048 samples, or 1024 for each of two channels.
    while (count < samples.size()) {
        const auto rest = samples.subspan(count);
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), 0, 2, 1, nullptr);
        if (bytes <= 0) break;
        count += bytes / sizeof(int16_t);
    }
    return count;
}

}  // namespace kuorimo

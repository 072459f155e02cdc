#include "backends/desktop/ImageHeader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "backends/desktop/WebpHeader.h"

namespace kuorimo {
namespace {

using Header = std::optional<ImageHeader>;
using Kind = ImageHeader::Kind;

/// The byte at `at`, or 0 past the end, so that a file cut short reads as a size of none.
uint32_t byteAt(std::string_view bytes, size_t at) {
    return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}

uint32_t bigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

uint32_t littleEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

/// The decoder takes a file only when its size comes first.
Header png(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return ImageHeader{Kind::Png, 1.0 * bigEndian(bytes, 16, 4), 1.0 * bigEndian(bytes, 20, 4)};
}

/// The size of the frame that starts the file; no smaller than the screen it lies on. The decoder passes over a frame
/// that it cannot make, for the next one, so the first must have a size and codes that it takes.
Header gif(std::string_view bytes) {
    const uint32_t flags = byteAt(bytes, 10);
    size_t at = 13 + ((flags & 0x80) != 0 ? 3 << ((flags & 7) + 1) : 0);
    while (at < bytes.size() && byteAt(bytes, at) == 0x21) {
        // An extension: its label, then blocks of data each led by its length, up to an empty one.
        at += 2;
        while (at < bytes.size() && byteAt(bytes, at) != 0) at += byteAt(bytes, at) + 1;
        ++at;
    }
    if (byteAt(bytes, at) != 0x2C) return std::nullopt;
    const uint32_t width = littleEndian(bytes, at + 5, 2), height = littleEndian(bytes, at + 7, 2);
    const uint32_t frameFlags = byteAt(bytes, at + 9);
    const size_t codeSizeAt = at + 10 + ((frameFlags & 0x80) != 0 ? 3 << ((frameFlags & 7) + 1) : 0);
    constexpr uint32_t kLongestCode = 12;
    if (width == 0 || height == 0 || codeSizeAt >= bytes.size() || byteAt(bytes, codeSizeAt) > kLongestCode) {
        return std::nullopt;
    }
    return ImageHeader{Kind::Gif, 1.0 * std::max(littleEndian(bytes, 6, 2), width),
                       1.0 * std::max(littleEndian(bytes, 8, 2), height)};
}

Header jpeg(std::string_view bytes) {
    size_t at = 2;
    while (at + 9 < bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) return std::nullopt;
        // Any number of fill bytes may stand before a marker's code.
        while (byteAt(bytes, at + 1) == 0xFF) ++at;
        const uint32_t code = byteAt(bytes, at + 1);
        // The decoder would pass over this, and over whatever follows up to the next marker.
        if (code == 0) return std::nullopt;
        // The frame headers are C0 to CF, but for the tables that share their range.
        if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC) {
            return ImageHeader{Kind::Jpeg, 1.0 * bigEndian(bytes, at + 7, 2), 1.0 * bigEndian(bytes, at + 5, 2)};
        }
        const bool standsAlone = code == 0x01 || (code >= 0xD0 && code <= 0xD7);
        at += standsAlone ? 2 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The oldest kind of header gives its size in two bytes a side, the others in four, the height negative for a picture
/// stored top down.
Header bmp(std::string_view bytes) {
    constexpr uint32_t kOldestHeaderBytes = 12;
    if (littleEndian(bytes, 14, 4) == kOldestHeaderBytes) {
        return ImageHeader{Kind::Bmp, 1.0 * littleEndian(bytes, 18, 2), 1.0 * littleEndian(bytes, 20, 2)};
    }
    const auto height = static_cast<int32_t>(littleEndian(bytes, 22, 4));
    return ImageHeader{Kind::Bmp, 1.0 * static_cast<int32_t>(littleEndian(bytes, 18, 4)),
                       height < 0 ? -1.0 * height : height};
}

Header webp(std::string_view bytes) {
    const auto header = parseWebpHeader({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (header.width == 0) return std::nullopt;
    return ImageHeader{Kind::Webp, 1.0 * header.width, 1.0 * header.height};
}

/// The value of an attribute in the text of one tag, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool whole =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        const size_t quote = at + name.size() + 1;
        if (!whole || quote >= tag.size() || tag[quote - 1] != '=' || (tag[quote] != '"' && tag[quote] != '\'')) {
            continue;
        }
        const size_t end = tag.find(tag[quote], quote + 1);
        if (end != std::string_view::npos) return tag.substr(quote + 1, end - quote - 1);
    }
    return {};
}

/// A length in pixels at 96 to the inch, as the decoder reads it; none in units of the page or the font.
std::optional<double> pixels(std::string_view length) {
    double number = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), number);
    if (error != std::errc() || !std::isfinite(number) || number <= 0) return std::nullopt;
    static constexpr std::array<std::pair<std::string_view, double>, 7> kUnits{
        {{"", 1}, {"px", 1}, {"pt", 96 / 72.0}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}}};
    const std::string_view unit(end, length.data() + length.size());
    for (const auto& [name, scale] : kUnits) {
        if (unit == name) return number * scale;
    }
    return std::nullopt;
}

/// Without a width and height of its own, a drawing takes its view box's.
Header svg(std::string_view text) {
    const size_t start = text.find("<svg");
    const size_t end = text.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    const auto tag = text.substr(start, end - start);
    const auto width = pixels(attribute(tag, "width")), height = pixels(attribute(tag, "height"));
    if (width && height) return ImageHeader{Kind::Svg, *width, *height};
    std::array<double, 4> box{};
    auto rest = attribute(tag, "viewBox");
    for (double& value : box) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        const auto [next, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        rest.remove_prefix(static_cast<size_t>(next - rest.data()));
    }
    if (box[2] <= 0 || box[3] <= 0) return std::nullopt;
    return ImageHeader{Kind::Svg, width.value_or(box[2]), height.value_or(box[3])};
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return png(bytes);
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return gif(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpeg(bytes);
    if (bytes.starts_with("BM")) return bmp(bytes);
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return webp(bytes);
    if (bytes.find("<svg") != std::string_view::npos) return svg(bytes);
    return std::nullopt;
}

}  // namespace kuorimo

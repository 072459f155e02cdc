#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kuorimo {

/// The local file system. Nothing here throws.
class Files {
public:
    using Path = std::filesystem::path;

    virtual ~Files() = default;
    /// The read-only folder of baked assets.
    virtual Path packageDirectory() const = 0;
    /// The player's private folder.
    virtual Path storageDirectory() const = 0;

    virtual bool exists(const Path& file) const = 0;
    virtual std::optional<std::string> read(const Path& file) const = 0;
    /// In milliseconds since 1970.
    virtual std::optional<int64_t> modificationTime(const Path& file) const = 0;
    /// Bytes free on the volume of the storage folder.
    virtual uint64_t freeSpace() const = 0;

    /// Creates or replaces a file atomically and durably: a crash leaves either the old or the new one.
    virtual bool write(const Path& file, std::string_view bytes) = 0;
    /// Puts `from` in the place of `to`, as atomically and durably as `write`.
    virtual bool replace(const Path& from, const Path& to) = 0;
    /// True when the file is gone afterwards.
    virtual bool remove(const Path& file) = 0;
};

}  // namespace kuorimo

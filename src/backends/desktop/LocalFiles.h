#pragma once

#include "platform/Files.h"

namespace kuorimo {

/// The real file system.
class LocalFiles : public Files {
public:
    /// Creates the storage folder; throws when either folder cannot be had.
    LocalFiles(const Path& package, const Path& storage);

    Path packageDirectory() const override { return package_; }
    Path storageDirectory() const override { return storage_; }
    bool exists(const Path& file) const override;
    std::optional<std::string> read(const Path& file) const override;
    std::optional<int64_t> modificationTime(const Path& file) const override;
    uint64_t freeSpace() const override;
    bool write(const Path& file, std::string_view bytes) override;
    bool replace(const Path& from, const Path& to) override;
    bool remove(const Path& file) override;

private:
    Path package_, storage_;
};

}  // namespace kuorimo

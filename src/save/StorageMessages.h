#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "save/Database.h"

namespace kuorimo {

/// The texts of the storage error panel.
namespace StorageMessages {

inline constexpr const char* masterMissing = "マスターデータが存在しません";
inline constexpr const char* restoreButton = "バックアップデータを使う";
inline constexpr const char* restored = "バックアップデータからの復旧に成功しました。\nアプリを再起動してください。";
inline constexpr const char* notRestored = "バックアップデータから復旧できませんでした。";

std::string lowSpace(uint64_t freeBytes);
std::string masterUnreadable();
/// Without a backup, the step that would restore it is left out.
std::string saveUnreadable(int code, std::optional<int64_t> backupTimeMs);
std::string statementFailed(const SqlError& error, uint64_t freeBytes);

}  // namespace StorageMessages

}  // namespace kuorimo

/*
 * Builds the Japanese texts that tell the player why storage fails and what to do. The two
 * unreadable cases share the restart steps, and the two cases of short space share the line with
 * the free bytes.
 */
#include "save/StorageMessages.h"

#include "core/Str.h"
#include "save/LocalTime.h"

namespace kuorimo {
namespace {

// Holds steps one and two; saveUnreadable continues the numbering with step three.
constexpr const char* kRestartSteps =
    "下記の手順を実施して下さい。\n\n 【手順その１】\nアプリを再起動してください。\n\n 【手順その２】\n"
    "アプリを再起動してもこのエラーが発生する場合は、\n端末の電源を再起動し、アプリを起動してください。\n";

std::string spaceLeft(uint64_t freeBytes) {
    return "残容量：" + Str::numberFormat(static_cast<int64_t>(freeBytes)) + " byte";
}

}  // namespace

std::string StorageMessages::lowSpace(uint64_t freeBytes) {
    return "空き容量が不足しています。\n50MB 以上の空き容量が必要です\n" + spaceLeft(freeBytes);
}

std::string StorageMessages::masterUnreadable() {
    return std::string("\n エラーコード：3　マスターデータの読み込みに失敗しました。\n") + kRestartSteps;
}

std::string StorageMessages::saveUnreadable(int code, std::optional<int64_t> backupTimeMs) {
    auto message =
        fmt::format("\n エラーコード：{}　\tセーブデータの読み込みに失敗しました。\n{}", code, kRestartSteps);
    if (!backupTimeMs) return message;
    // The tm fields count years from 1900 and months from 0, so 124 and 0 are printed as 2024 and
    // 1.
    const auto time = localTime(*backupTimeMs);
    return message +
           fmt::format(
               "\n 【手順その3】\n端末を再起動してもこのエラーが発生する場合は、\nバックアップデータを使用します。\n"
               "バックアップデータを使用するボタンを押してください。\n"
               "バックアップは  【{}年{}月{}日 {}時{}分{}秒】 までのデータになります。以降のデータは消失します。\n\n"
               "※ボタンを押した後は、\n画面が切り替わるまでしばらくお待ちください。",
               time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

std::string StorageMessages::statementFailed(const SqlError& error, uint64_t freeBytes) {
    // Full storage is something the player can act on. Other failures show the code, SQLite's text
    // for it and the error's own message.
    if (error.isStorageFull()) {
        return "データの書き込みに失敗しました。\nストレージの空き容量が不足している可能性があります。\n" +
               spaceLeft(freeBytes);
    }
    return fmt::format("SQLエラー\n-------------------\n\n{}\n{}\n{}", error.code, sqlite3_errstr(error.code),
                       error.what());
}

}  // namespace kuorimo

/*
 * Moves a save between devices through the transfer server. Sending fetches a ticket, writes it
 * into the save, backs up and sends the backup file. Receiving stages the file, sends it back for
 * checking and only then replaces the live save. Each step starts in the callback of the one
 * before, because http_ carries one request at a time.
 */
#include "save/SaveTransfer.h"

#include "core/Base64.h"
#include "core/Random.h"

namespace kuorimo {
namespace {

using Reply = std::optional<MyHTTP::Fields>;

Url::Query fieldsOf(const SaveTransfer::Ticket& ticket, const std::string& base64 = "") {
    Url::Query fields{
        {"savekey", ticket.savekey}, {"rand_id", ticket.rand_id}, {"app_id", std::to_string(AppInfo::appID)}};
    // jsonStr carries a Base64-encoded database file; without one the field is left out.
    if (!base64.empty()) fields.emplace(fields.begin(), "jsonStr", base64);
    return fields;
}

std::optional<SaveTransfer::Ticket> ticketOf(Reply& reply) {
    // The savekey alone decides; a missing rand_id becomes empty text.
    if (!reply || (*reply)["savekey"].empty()) return std::nullopt;
    return SaveTransfer::Ticket{(*reply)["savekey"], (*reply)["rand_id"]};
}

}  // namespace

void SaveTransfer::sendSaveData(const SendCallback& callback) {
    makeUserId();
    // Clears the previous ticket, and its flush also saves an id that makeUserId has just made.
    keep({});
    const Url::Query fields{{"app_id", std::to_string(AppInfo::appID)}, {"zk_user_id", so_.get("zk_user_id").toText()}};
    http_._request("ikou_ver2/get_savekey.php", fields, [this, callback](Reply reply) {
        const auto ticket = ticketOf(reply);
        ticket ? upload(*ticket, callback) : callback(std::nullopt);
    });
}

void SaveTransfer::upload(const Ticket& ticket, const SendCallback& callback) {
    // The receiver looks for the key inside the file, so it must be in the copy that is sent.
    const auto bytes = keep(ticket) && store_.backupEXE() ? store_.readBackup() : std::nullopt;
    if (!bytes) {
        callback(std::nullopt);
        return;
    }
    http_._request("ikou_ver2/save_json.php", fieldsOf(ticket, Base64::encode(*bytes)),
                   [callback](Reply reply) { callback(ticketOf(reply)); });
}

void SaveTransfer::sendSaveCan(const Ticket& ticket, const Callback& callback) {
    http_._request("ikou_ver2/save_can.php", fieldsOf(ticket),
                   [callback](const Reply& reply) { callback(reply.has_value()); });
}

void SaveTransfer::getSaveData(const Ticket& ticket, const Callback& callback) {
    http_._request("ikou_ver2/save_get.php", fieldsOf(ticket), [this, callback](Reply reply) {
        const auto granted = ticketOf(reply);
        const auto bytes = granted ? Base64::decode((*reply)["jsonStr"]) : std::nullopt;
        // Tries to bring the backup up to date with this device's own progress before the import
        // can replace it.
        if (bytes) store_.backupEXE();
        if (bytes && store_.stageImport(*bytes, granted->savekey)) {
            confirm(*granted, Base64::encode(*bytes), callback);
        } else {
            callback(false);
        }
    });
}

void SaveTransfer::confirm(const Ticket& ticket, const std::string& base64, const Callback& callback) {
    http_._request("ikou_ver2/save_check.php", fieldsOf(ticket, base64), [this, ticket, callback](const Reply& reply) {
        const bool imported = reply && store_.commitImport();
        // Removes the staged file when the import did not go through; it must follow commitImport,
        // which needs that file.
        store_.discardImport();
        // The reply is ignored, because the live save has already been replaced.
        if (imported) http_._request("ikou_ver2/save_comp.php", fieldsOf(ticket), [](const Reply&) {});
        callback(imported);
    });
}

bool SaveTransfer::keep(const Ticket& ticket) {
    so_.data["savekey"] = ticket.savekey;
    so_.data["rand_id"] = ticket.rand_id;
    return so_.flush();
}

void SaveTransfer::makeUserId() {
    // An existing id is kept, so later transfers send the same one.
    if (!so_.get("zk_user_id").toText().empty()) return;
    so_.data["zk_user_id"] =
        Random::text(core_.runtime.random, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", 16);
}

}  // namespace kuorimo

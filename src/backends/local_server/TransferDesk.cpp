/*
 * Runs a save transfer as a series of posts that share one deposit. "get_savekey.php" opens the
 * deposit, and each later script must bring back its key and password to upload, fetch, check,
 * empty or withdraw the save. Success echoes the ticket; every failure gives the same refusal.
 */
#include "backends/local_server/TransferDesk.h"

#include <random>

#include "core/Random.h"

namespace kuorimo {
namespace {

/// Without the characters that are mistaken for each other when read off a screen.
constexpr std::string_view kAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr size_t kKeyLength = 8, kPasswordLength = 4;

Url::Query ticket(const std::string& key, const std::string& password) {
    return {{"res_stat", "ok"}, {"savekey", key}, {"rand_id", password}};
}

}  // namespace

Url::Query TransferDesk::answer(const std::string& script, Fields fields) {
    if (script == "get_savekey.php") return issueTicket();
    const auto found = deposits_.find(fields["savekey"]);
    // A field that was not sent reads as empty here. No deposit has an empty key, so a post
    // without one is refused.
    if (found == deposits_.end() || found->second.password != fields["rand_id"]) return refusal();

    // Copied before the branches, since "save_can.php" erases the deposit that found and save
    // refer to.
    auto reply = ticket(found->first, found->second.password);
    std::string& save = found->second.save;
    if (script == "save_json.php" && !fields["jsonStr"].empty()) {
        save = std::move(fields["jsonStr"]);
    } else if (script == "save_get.php" && !save.empty()) {
        reply.emplace_back("jsonStr", save);
    } else if (script == "save_can.php") {
        deposits_.erase(found);
    } else if (script == "save_comp.php") {
        // The ticket stays, so that the sender can still withdraw it and be let go.
        save.clear();
    } else if (script != "save_check.php" || save.empty() || save != fields["jsonStr"]) {
        // A check that matches skips this and gets the ticket; an unknown script, an empty upload
        // or a fetch with nothing stored ends here.
        return refusal();
    }
    return reply;
}

Url::Query TransferDesk::issueTicket() {
    std::random_device random;
    std::string key;
    while (key.empty() || deposits_.contains(key)) key = Random::text(random, kAlphabet, kKeyLength);
    deposits_[key] = {Random::text(random, kAlphabet, kPasswordLength)};
    return ticket(key, deposits_[key].password);
}

}  // namespace kuorimo

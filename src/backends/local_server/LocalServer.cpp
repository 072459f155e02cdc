/*
 * Turns a request path into a reply by trying the exact API endpoints first, then the transfer
 * prefix, then a table of web pages. The offer fixed at construction decides how much is answered:
 * ad units, attribution, the house ad and transfers all depend on it. Only the transfer desk
 * changes between calls, so a transfer works just when its ticket came from this same object.
 */
#include "backends/local_server/LocalServer.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "core/AppInfo.h"

namespace kuorimo {
namespace {

constexpr std::string_view kTransferFolder = "/ikou_ver2/";

}  // namespace

// The prefix is cut off before the desk sees the script: "/ikou_ver2/save_get.php" arrives there
// as "save_get.php". A path that matches nothing falls through to page() and becomes a 404.
LocalServer::Reply LocalServer::answer(const std::string& path, const std::string& form) {
    if (path == "/api_v1/get_max.php") return {adUnits()};
    if (path == "/api_v1/get_shinsei.php") return {"sinsei_v_no=none"};
    if (path == "/tenjin/get_tenjin_stat.php") return {offer_ == Offer::Everything ? "1" : "0"};
    if (path == "/api_v1/send_event_ver2.php" || path == "/api/v1/firebase_token" ||
        path == fmt::format("/install/{}_install.php", AppInfo::appPrefix)) {
        return {"ok"};
    }
    return path.starts_with(kTransferFolder) ? transfer(path.substr(kTransferFolder.size()), form) : page(path);
}

// The least offer gives two pairs, max_re_ios=rewarded-ios and max_re_and=rewarded-and; everything
// gives four kinds for two systems, so eight.
std::string LocalServer::adUnits() const {
    Url::Query kinds{{"re", "rewarded"}};
    if (offer_ == Offer::Everything) {
        kinds.insert(kinds.end(), {{"in", "interstitial"}, {"ban", "banner"}, {"rec", "rectangle"}});
    }
    Url::Query units;
    for (const auto& [key, name] : kinds) {
        for (const char* system : {"ios", "and"}) {
            units.emplace_back(fmt::format("max_{}_{}", key, system), fmt::format("{}-{}", name, system));
        }
    }
    return Url::encodeForm(units);
}

LocalServer::Reply LocalServer::transfer(const std::string& script, const std::string& form) {
    // A save that only this process holds could never reach another device.
    const auto fields = offer_ == Offer::Everything ? Url::decodeForm(form) : std::nullopt;
    // A form that fails to decode is refused just like a transfer that is not on offer, and the
    // refusal still carries status 200.
    return {Url::encodeForm(fields ? desk_.answer(script, *fields) : TransferDesk::refusal())};
}

LocalServer::Reply LocalServer::page(const std::string& path) const {
    const auto name = fileFor(path);
    std::ifstream file(pages_ / name, std::ios::binary);
    // With an empty name the path is the folder itself, which some systems let a stream open, so
    // the stream's state alone is not enough.
    if (name.empty() || !file) return {.body = "Not found", .status = 404};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {bytes.str(), name.ends_with(".svg") ? "image/svg+xml" : "text/html; charset=utf-8"};
}

std::string LocalServer::fileFor(const std::string& path) const {
    // A table, so that nothing a client sends is ever used as a file's name.
    static const std::map<std::string, std::string> files{{"/prof/index_ver3.php", "wall.html"},
                                                          {"/pages/lantern.svg", "lantern.svg"},
                                                          {"/app_p/privacy.html", "privacy.html"},
                                                          {"/app_p/privacy_en.html", "privacy_en.html"},
                                                          {"/api_v1/review.php", "about.html"},
                                                          {"/api_v1/toiawase.php", "about.html"},
                                                          {"/zk-friend", "about.html"},
                                                          {fmt::format("/{}", AppInfo::scheme), "about.html"}};
    // Kept out of the table because that is static and shared by every server, while the offer
    // belongs to one.
    if (path == "/app_cm/300x250_disp_ver2.php" && offer_ == Offer::Everything) return "full_screen.html";
    return files.contains(path) ? files.at(path) : "";
}

}  // namespace kuorimo

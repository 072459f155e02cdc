/*
 * Builds the addresses and texts for web pages and sharing, then hands them to the browser,
 * MyShare or MyAnalytics. API pages go through openApiPage, and both share texts take their link
 * from storeLink.
 */
#include "services/SysUtil.h"

#include <fmt/format.h>

#include "core/Str.h"

namespace kuorimo {

void SysUtil::openPrivacyPolicy(const std::string& language) const {
    // Any language other than "ja" gets the English page.
    core_.platform.browser.open(Url::https(core_.platform.servers.webSite,
                                           language == "ja" ? "/app_p/privacy.html" : "/app_p/privacy_en.html"));
}

void SysUtil::openReview() const {
    openApiPage("/api_v1/review.php", {{"app_id", std::to_string(AppInfo::appID)}});
}

void SysUtil::openLineFriend() const {
    openApiPage(fmt::format("/zk-friend?{}-banner", AppInfo::appID));
}

void SysUtil::openContact() const {
    openApiPage(
        "/api_v1/toiawase.php",
        {{"app_name", AppInfo::appName}, {"app_ver", core_.state.vNo}, {"zk_user_id", so_.get("zk_user_id").toText()}});
}

std::string SysUtil::shareCardText(const std::string& message) const {
    // An empty message adds no line of its own, so the link then follows the name directly.
    return fmt::format("{}\n{}{}{}", AppInfo::appName, message, message.empty() ? "" : "\n", storeLink("https"));
}

void SysUtil::openShare(const std::string& message, const BitmapDataPtr& image) const {
    // storeLink ends with a newline, which is what puts the message on a line of its own after the
    // link.
    share_.shareStrImage(fmt::format("{}\r{}{}", AppInfo::appName, storeLink("http"), message), image);
}

void SysUtil::sendEventUnique(const std::string& eventName, std::optional<int> number) const {
    // Padded to three digits: "Clear" with 7 becomes "Clear-007", and without a number the name
    // stays as it is.
    analytics_.sendEventUnique(number ? eventName + "-" + Str::zeroPadding(*number, 3) : eventName);
}

void SysUtil::openApiPage(const std::string& path, const Url::Query& query) const {
    core_.platform.browser.open(Url::https(core_.platform.servers.apiHost, path, query));
}

std::string SysUtil::storeLink(const char* protocol) const {
    return fmt::format("アプリ→{}://{}/{}\n", protocol, core_.platform.servers.apiHost, AppInfo::scheme);
}

}  // namespace kuorimo

#pragma once

#include "core/Url.h"
#include "services/MyShare.h"
#include "services/analytics/MyAnalytics.h"

namespace kuorimo {

/// The game's gateway to what lies outside it: web pages, sharing and analytics.
class SysUtil {
public:
    SysUtil(const Core& core, MySqlLite& so, MyShare& share, MyAnalytics& analytics)
        : core_(core), so_(so), share_(share), analytics_(analytics) {}

    void openPrivacyPolicy(const std::string& language = "ja") const;
    void openReview() const;
    void openLineFriend() const;
    void openContact() const;

    /// What the share card shows.
    std::string shareCardText(const std::string& message) const;
    bool canShare() const { return share_.isSupported(); }
    void openShare(const std::string& message, const BitmapDataPtr& image) const;

    /// A number is appended to the name as "-007".
    void sendEventUnique(const std::string& eventName, std::optional<int> number) const;

private:
    void openApiPage(const std::string& path, const Url::Query& query = {}) const;
    std::string storeLink(const char* protocol) const;

    const Core& core_;
    MySqlLite& so_;
    MyShare& share_;
    MyAnalytics& analytics_;
};

}  // namespace kuorimo

/*
 * Sends the install report and, on later days, an activity report, and keeps their state in the
 * save object so_. _install decides whether a report is due, and onCompleted records it once it
 * has succeeded.
 */
#include "save/MyDB.h"

#include "core/Random.h"
#include "core/Url.h"
#include "save/LocalTime.h"

namespace kuorimo {
namespace {

constexpr int kTimeoutSec = 30;

}  // namespace

void MyDB::_install() {
    const bool installed = so_.get("install").toInt() == 1;
    const auto installDate = so_.get("install_date_label").toText();
    const bool reportedToday = so_.get("active_label").toText() == dateLabel(core_.platform.clock.epochMs());
    // After an install on 2024-03-07, later starts that day send nothing; the first on 2024-03-08
    // sends "act" with install_date 2024-03-07. An installed game without a usable install date
    // sends nothing.
    if (installed && (reportedToday || installDate.empty() || installDate == "undefined")) return;

    Url::Query query{{"ram", std::to_string(Random::range(core_.runtime.random, 1, 99999))},
                     {"os", core_.device.isIos ? "1" : "2"},
                     {"mode", installed ? "act" : "ini"},
                     {"app_id", std::to_string(AppInfo::appID)}};
    if (installed) query.emplace_back("install_date", installDate);
    const auto path = fmt::format("/install/{}_install.php", AppInfo::appPrefix);
    request_.setUrl(Url::https(core_.platform.servers.apiHost, path, query), false, kTimeoutSec, 0, false);
    request_.successHandler = [this](const std::string&) { onCompleted(); };
    request_.sendRequest();
}

void MyDB::onCompleted() {
    const auto today = dateLabel(core_.platform.clock.epochMs());
    // The install date is set only by the first report, since later ones carry it.
    if (so_.get("install").toInt() == 0) {
        so_.data["install"] = 1;
        so_.data["install_date_label"] = today;
    }
    so_.data["active_label"] = today;
    so_.flush();
}

}  // namespace kuorimo

/*
 * Events enter a queue through enqueue, and sendEventLoop, run on every frame, takes the head and
 * requests its URL. The reply reaches onSent, which removes the event, remembers it if it is a
 * send-once event, and saves the queue. sending_ holds the loop back while a request is open, so
 * the head is still the event being answered when onSent runs.
 */
#include "services/analytics/MyAnalytics.h"

#include <fmt/format.h>

#include "core/Str.h"
#include "core/Url.h"

namespace kuorimo {
namespace {

constexpr const char* kQueueKey = "System.SendWaitingEvents";
constexpr int kTimeoutSec = 30, kRetryDelaySec = 30;

/// The saved list that remembers an event which is sent only once; null for any other event.
const char* sentListOf(const MyAnalyticsEvent& event) {
    if (event.kind == MyAnalyticsEvent::Kind::Unique) return "System.SentUniqueEvents";
    // "Stage-First-001-Begin" is remembered, while "Stage-Total-001-Begin" may be sent again and
    // again.
    const bool firstTime = event.kind == MyAnalyticsEvent::Kind::Stage && Str::contains(event.eventName, "First");
    return firstTime ? "System.SentUniqueStageEvents" : nullptr;
}

}  // namespace

MyAnalytics::MyAnalytics(const Core& core, MySqlLite& so)
    : SystemBaseClass("MyAnalytics", core, so), request_(core, "MyAnalytics_API") {
    request_.successHandler = [this](const std::string&) { onSent(); };
    // A server that refuses an event has answered it: sent again, it would only hold up every event behind it.
    request_.errorHandler = [this](const std::string&, int status, int) {
        // Other failures leave the event at the head with sending_ still set, so nothing behind it
        // overtakes it.
        if (status < 400 || status >= 500) return;
        // Aborted first, because onSent frees the loop to use the same request_ for the next
        // event.
        request_.abortRequest();
        onSent();
    };
    for (const auto& saved : savedList(kQueueKey)) {
        if (const auto event = MyAnalyticsEvent::createFrom(saved); event.isValid()) queue_.push_back(event);
    }
    core.runtime.enterFrame.connect(*this, [this] { sendEventLoop(); });
}

void MyAnalytics::enqueue(const std::string& caller, const std::string& eventName, MyAnalyticsEvent::Kind kind) {
    // Underscores would fail isValid, so they are turned into hyphens first: "ad_show" is queued
    // as "ad-show".
    const MyAnalyticsEvent event{Str::replaceAll(eventName, "_", "-"), kind};
    logInfo(caller + "() @ Event: " + event.eventName);
    if (event.isValid()) {
        queue_.push_back(event);
    } else {
        logWarning(caller +
                   "() @ 使用不可の文字が含まれているためイベントのため送信しません。 Event: " + event.eventName);
    }
}

void MyAnalytics::onDeactivate() {
    SystemBaseClass::onDeactivate();
    request_.abortRequest();
    // The aborted event is still at the head, so the loop sends it again once isActive is true.
    sending_ = false;
    saveQueue();
}

void MyAnalytics::saveQueue() {
    std::vector<std::string> saved;
    // The comma is a usable separator because isValid keeps it out of every queued name.
    for (const auto& event : queue_) saved.push_back(event.toString());
    setForDB(kQueueKey, fmt::format("{}", fmt::join(saved, ",")), true);
}

void MyAnalytics::sendEventLoop() {
    if (!isActive || sending_ || queue_.empty()) return;
    // A reference into the queue: it dangles after pop_front or onSent, so do not read it past
    // either.
    const auto& event = queue_.front();
    // Checked on sending, not on queueing, so a second copy queued before the first was answered
    // is dropped here too.
    if (const char* list = sentListOf(event);
        list != nullptr && std::ranges::count(savedList(list), event.shortName()) > 0) {
        queue_.pop_front();
    } else if (core.device.isIos || core.device.isAndroid) {
        sending_ = true;
        request_.setUrl(makeUrl(event), true, kTimeoutSec, kRetryDelaySec);
        request_.sendRequest();
    } else {
        logInfo("iOS または Android 環境ではないので実際には送信しません。");
        onSent();
    }
}

void MyAnalytics::onSent() {
    // A copy, since the name is still needed after the pop.
    const auto event = queue_.front();
    queue_.pop_front();
    sending_ = false;
    logInfo("イベント送信完了 @ Event: " + event.toLogString());
    if (const char* list = sentListOf(event)) {
        auto sent = savedList(list);
        sent.push_back(event.shortName());
        setForDB(list, fmt::format("{}", fmt::join(sent, ",")));
    }
    // Or a run that is killed now would send the event again from the saved queue.
    saveQueue();
}

std::string MyAnalytics::makeUrl(const MyAnalyticsEvent& event) const {
    Url::Query query{{"app_id", std::to_string(AppInfo::appID)},
                     {"os", core.device.isIos ? "1" : "2"},
                     {"v_no", core.state.vNo},
                     {"event_user_kubun", std::to_string(getFromDB("System.EventUserKubun").toInt())}};
    if (getFromDB("install").toInt() == 1) query.emplace_back("install_date", getFromDB("install_date_label").toText());
    query.emplace_back("prefix", event.eventName);
    return Url::https(core.platform.servers.apiHost, "/api_v1/send_event_ver2.php", query);
}

std::vector<std::string> MyAnalytics::savedList(const std::string& key) const {
    const auto text = getFromDB(key).toText();
    // Empty text means no entries; saveQueue writes just that for an empty queue.
    return text.empty() ? std::vector<std::string>() : Str::split(text, ',');
}

}  // namespace kuorimo

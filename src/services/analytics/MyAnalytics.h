#pragma once

#include <deque>

#include "core/ApiHelper.h"
#include "save/SystemBaseClass.h"
#include "services/analytics/MyAnalyticsEvent.h"

namespace kuorimo {

/// Sends named events to the API server one at a time, and keeps the unsent ones across a restart. On the desktop
/// every event counts as sent without a request.
class MyAnalytics : public SystemBaseClass {
public:
    MyAnalytics(const Core& core, MySqlLite& so);

    void sendEvent(const std::string& eventName) { enqueue("sendEvent", eventName, MyAnalyticsEvent::Kind::Plain); }
    void sendEventUnique(const std::string& eventName) {
        enqueue("sendEventUnique", eventName, MyAnalyticsEvent::Kind::Unique);
    }

    void onDeactivate() override;
    void saveQueue();

private:
    void enqueue(const std::string& caller, const std::string& eventName, MyAnalyticsEvent::Kind kind);
    void sendEventLoop();
    void onSent();
    std::string makeUrl(const MyAnalyticsEvent& event) const;
    std::vector<std::string> savedList(const std::string& key) const;

    ApiHelper request_;
    /// The event in flight stays at the head until it has been answered.
    std::deque<MyAnalyticsEvent> queue_;
    bool sending_ = false;
};

}  // namespace kuorimo

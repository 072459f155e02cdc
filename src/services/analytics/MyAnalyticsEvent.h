#pragma once

#include <string>

namespace kuorimo {

/// One queued analytics event, and the short form in which it is saved.
struct MyAnalyticsEvent {
    /// A unique event is sent once per install. A stage event is named like "Stage-First-001-Begin".
    enum class Kind { Plain, Unique, Stage };

    std::string eventName;
    Kind kind = Kind::Plain;

    static MyAnalyticsEvent createFrom(const std::string& saved);
    std::string toString() const;
    std::string toLogString() const;
    /// "F001B" for the stage event above.
    std::string shortName() const;
    /// Only letters, digits and "-" may reach the server.
    bool isValid() const;
};

}  // namespace kuorimo

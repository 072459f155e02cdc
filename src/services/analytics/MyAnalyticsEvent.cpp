/*
 * Converts events between their full names and the compact text used in the saved queue and sent
 * lists. toString marks the kind with "*" or "#" in front of shortName, and createFrom reverses
 * it. isValid keeps both marks out of names, so they cannot be confused with the name itself.
 */
#include "services/analytics/MyAnalyticsEvent.h"

#include <algorithm>
#include <array>

#include "core/Str.h"

namespace kuorimo {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 4> kAbbreviations{
    {{"Stage-First-", "F"}, {"Stage-Total-", "T"}, {"-Begin", "B"}, {"-Clear", "C"}}};

}  // namespace

MyAnalyticsEvent MyAnalyticsEvent::createFrom(const std::string& saved) {
    if (Str::contains(saved, "*")) return {Str::replaceFirst(saved, "*", ""), Kind::Unique};
    if (!Str::contains(saved, "#")) return {saved};
    auto name = Str::replaceFirst(saved, "#", "");
    // A name that still holds "Stage-" is taken as written in full, and expanding letters could
    // damage it.
    if (Str::contains(name, "Stage-")) return {name, Kind::Stage};
    // "F001B" becomes "Stage-First-001B", then "Stage-First-001-Begin". The capitals T and C do
    // not occur in it, so those entries change nothing.
    for (const auto& [word, letter] : kAbbreviations) name = Str::replaceFirst(name, letter, word);
    return {name, Kind::Stage};
}

std::string MyAnalyticsEvent::toString() const {
    return (kind == Kind::Unique ? "*" : kind == Kind::Stage ? "#" : "") + shortName();
}

std::string MyAnalyticsEvent::toLogString() const {
    return eventName + (kind == Kind::Unique ? "(Unique)" : kind == Kind::Stage ? "(Stage)" : "");
}

std::string MyAnalyticsEvent::shortName() const {
    auto name = eventName;
    if (kind != Kind::Stage) return name;
    for (const auto& [word, letter] : kAbbreviations) name = Str::replaceFirst(name, word, letter);
    return name;
}

bool MyAnalyticsEvent::isValid() const {
    return !eventName.empty() && std::ranges::all_of(eventName, [](unsigned char c) {
        // The range test comes first, so no locale can let bytes of non-ASCII text pass as
        // letters.
        return (c < 0x80 && std::isalnum(c) != 0) || c == '-';
    });
}

}  // namespace kuorimo

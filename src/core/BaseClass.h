/*
 * Gives long-lived objects a fixed name, log methods that carry it and an active flag, on top of
 * Owner. The two suspension hooks merely set the flag; stopping any work is left to overrides.
 */
#pragma once

#include <string>
#include <utility>

#include "core/Log.h"
#include "runtime/Owner.h"

namespace kuorimo {

/// A long-lived object with a name for its log lines, which follows the game's suspension.
class BaseClass : public Owner {
public:
    explicit BaseClass(std::string name, bool debugLog = false) : name(std::move(name)), isEnabledDebugLog(debugLog) {}
    virtual ~BaseClass() = default;

    // An override must call this version too, or isActive keeps its old value.
    virtual void onActivate() {
        logDebug("onActivate()");
        isActive = true;
    }
    virtual void onDeactivate() {
        logDebug("onDeactivate()");
        isActive = false;
    }

protected:
    void logDebug(std::string_view text) const {
        if (isEnabledDebugLog) logInfo(text);
    }
    void logInfo(std::string_view text) const { Log::logInfo(name, text); }
    void logWarning(std::string_view text) const { Log::logWarning(name, text); }
    void logError(std::string_view text) const { Log::logError(name, text); }

    const std::string name;
    const bool isEnabledDebugLog;
    bool isActive = true;
};

}  // namespace kuorimo

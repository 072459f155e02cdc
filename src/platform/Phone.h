#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Extensions.h"

namespace kuorimo {

enum class Authorisation { NotDetermined, Denied, Authorised };

/// Something that the system asks the player to allow, once.
class Permission {
public:
    virtual ~Permission() = default;
    virtual Authorisation status() const = 0;
    /// Shows the system's prompt and calls back when it has been answered.
    virtual void request(std::function<void()> onAnswer) = 0;
};

/// Tracking authorisation and the advertising identifier.
class Tracking : public virtual Permission {
public:
    /// Calls back with nothing when the fetch fails.
    virtual void fetchIdentifier(std::function<void(std::optional<std::string>)> onResult) = 0;
};

struct NotificationChannel {
    std::string id, name;
};

/// A notification that arrived or that the player opened.
struct NotificationEvent {
    std::string type, applicationState;
    /// It is what started the game.
    bool startup = false;
};

/// Notifications sent by a server.
class Push : public virtual Permission {
public:
    struct Setup {
        std::string category, actionId, actionTitle;
        std::vector<NotificationChannel> channels;
    };

    virtual void setup(const Setup& setup, std::function<void(const NotificationEvent&)> onNotification) = 0;
    /// Calls back with the device's token, or nothing when registration fails.
    virtual void registerDevice(std::function<void(std::optional<std::string>)> onResult) = 0;
};

/// Notifications that the game schedules itself.
class LocalNotifications {
public:
    struct Notification {
        int32_t id;
        std::string channel, icon, title, body;
        int delaySec;
    };

    virtual ~LocalNotifications() = default;
    virtual void setup(const NotificationChannel& channel,
                       std::function<void(const NotificationEvent&)> onNotification) = 0;
    virtual bool isPermitted() const = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
};

/// The system's share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Answers false, and never calls back, when the system refuses to open it.
    virtual bool show(const std::string& text, const BitmapDataPtr& image, std::function<void()> onClosed) = 0;
};

/// The outside analytics service that is told of ad revenue.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual bool initialiseApp() = 0;
    virtual void logEvent(const std::string& name, const std::map<std::string, ExtensionValue>& parameters) = 0;
};

/// How the device treats a running app: whether its screen may dim, and how the app's sound meets other sound.
class PowerAndAudio {
public:
    virtual ~PowerAndAudio() = default;
    /// Off lets the screen dim and lock as usual.
    virtual void keepAwake(bool on) = 0;
    /// The app's sound mixes with other audio and is silenced by the silent switch.
    virtual void useAmbientAudio() = 0;
};

/// What only a phone has; each is null where the platform lacks it.
struct Phone {
    Extensions* extensions = nullptr;
    Tracking* tracking = nullptr;
    Push* push = nullptr;
    LocalNotifications* notifications = nullptr;
    ShareSheet* shareSheet = nullptr;
    AnalyticsSdk* analytics = nullptr;
    PowerAndAudio* powerAndAudio = nullptr;
};

}  // namespace kuorimo

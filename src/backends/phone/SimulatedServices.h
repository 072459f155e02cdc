#pragma once

#include "backends/phone/Handset.h"
#include "platform/Phone.h"

namespace kuorimo {

/// Only iOS asks before tracking. Without leave, the identifier is all zeros.
class SimulatedTracking : public Tracking {
public:
    explicit SimulatedTracking(Handset& handset) : handset_(handset) {}

    Authorisation status() const override;
    void request(std::function<void()> onAnswer) override { handset_.ask("tracking", onAnswer); }
    void fetchIdentifier(std::function<void(std::optional<std::string>)> onResult) override;

private:
    Handset& handset_;
};

/// Asks for permission and hands out a token. No notification ever arrives.
class SimulatedPush : public Push {
public:
    explicit SimulatedPush(Handset& handset) : handset_(handset) {}

    Authorisation status() const override { return handset_.answerTo("push"); }
    void request(std::function<void()> onAnswer) override { handset_.ask("push", onAnswer); }
    void setup(const Setup& setup, std::function<void(const NotificationEvent&)>) override {
        handset_.note("push category " + setup.category);
    }
    void registerDevice(std::function<void(std::optional<std::string>)> onResult) override;

private:
    Handset& handset_;
};

/// Notes what is scheduled, and shows none of it.
class SimulatedNotifications : public LocalNotifications {
public:
    explicit SimulatedNotifications(Handset& handset) : handset_(handset) {}

    void setup(const NotificationChannel& channel, std::function<void(const NotificationEvent&)>) override {
        handset_.note("notification channel " + channel.id);
    }
    bool isPermitted() const override { return handset_.answerTo("push") == Authorisation::Authorised; }
    void schedule(const Notification& notification) override;
    void cancelAll() override { handset_.note("notifications cancelled"); }
    void setBadgeNumber(int number) override { handset_.note("badge " + std::to_string(number)); }

private:
    Handset& handset_;
};

/// Shows what would be shared, and sends it nowhere.
class SimulatedShareSheet : public ShareSheet {
public:
    explicit SimulatedShareSheet(Handset& handset) : handset_(handset) {}

    bool show(const std::string& text, const BitmapDataPtr& image, std::function<void()> onClosed) override;

private:
    Handset& handset_;
};

/// Notes each event with its parameters.
class SimulatedAnalytics : public AnalyticsSdk {
public:
    explicit SimulatedAnalytics(Handset& handset) : handset_(handset) {}

    bool initialiseApp() override { return true; }
    void logEvent(const std::string& name, const std::map<std::string, ExtensionValue>& parameters) override;

private:
    Handset& handset_;
};

/// Notes what the game asks of the screen and the sound; a desktop neither dims nor mixes.
class SimulatedPowerAndAudio : public PowerAndAudio {
public:
    explicit SimulatedPowerAndAudio(Handset& handset) : handset_(handset) {}

    void keepAwake(bool on) override { handset_.note(on ? "keep awake" : "may sleep"); }
    void useAmbientAudio() override { handset_.note("ambient audio"); }

private:
    Handset& handset_;
};

}  // namespace kuorimo

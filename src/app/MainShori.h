#pragma once

#include "app/SceneController.h"
#include "services/consent/MyOptIn.h"
#include "services/notifications/MyNotifications.h"

namespace kuorimo {

/// The game's platform side: it owns the ads and the phone services, and suspends, resumes and ends the game.
class MainShori : public SystemBaseClass {
public:
    /// The scene controller is only kept, and must be complete by the time of `init`.
    MainShori(const Core& core, MySqlLite& so, SoundMaster& sound, SceneController& scenes);

    /// Starts the consent refresh and begins to follow the window.
    void init();
    /// With `byGame`, the game suspends itself around a video or the share sheet, and ignores the window's focus
    /// until it resumes itself.
    void deactivate(bool byGame);
    void activate(bool byGame);

    MyShare share;
    MyPushNotifications pushNotification;
    MyAnalytics analytics;
    MyNotifications notification;
    MyFirebase firebase;
    /// Made before `tenjin`, so that its request for the ad units goes out first; until then it only keeps the
    /// reference to `tenjin` that it is given.
    AdManager adManager;
    MyTenjin tenjin;
    MyIDFA idfa;
    MyUMP ump;
    MyOptIn optIn;

private:
    void initAfterOptIn();
    /// While running, an iOS device stays awake and plays the game's sound as ambient sound.
    void holdScreenAndSound(bool running);
    void savePlayTime();
    bool wasAwayLong() const;
    void reboot();
    void exit();

    SoundMaster& sound_;
    SceneController& scenes_;
    int64_t activatedAtMs_;
    bool chudanSystemFlg_ = false;
};

}  // namespace kuorimo

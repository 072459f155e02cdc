#pragma once

#include "app/MainShori.h"
#include "save/MyDB.h"

namespace kuorimo {

/// The game. Making one is the whole start-up, up to the change to the first scene.
class Main : public AppControl, public Owner {
public:
    /// A story's number and a chapter's.
    using Chapter = std::pair<int, int>;

    /// With `straightTo` it goes to that chapter instead of the title.
    Main(Runtime& runtime, const Platform& platform, std::optional<Chapter> straightTo = {});
    ~Main() override;

    void toScene(SceneId scene) override { sceneController_.toScene(scene); }
    void deactivate() override { mainShori_.deactivate(true); }
    void activate() override { mainShori_.activate(true); }

    const Context& context() const { return context_; }
    const SceneController& sceneController() const { return sceneController_; }

private:
    MySqlLite& openMainSave();
    void writeFirstRunDefaults();
    /// The interstitial hooks only write a line each.
    static InterAdHook interAdHook(const char* where, const char* what);

    // In the order of start-up. The context refers only to what comes before it.
    Device device_;
    RunState state_;
    std::shared_ptr<Sprite> root_;
    Core core_;
    OneSQL store_;
    MySqlLite& so_;
    StatusManager manager_;
    SoundMaster soundMaster_;
    MainShori mainShori_;
    SysUtil sysUtil_;
    MyClickManager myClickManager_;
    Pro pro_;
    BitmapDataMaster bitmapDataMaster_;
    SaveTransfer transfer_;
    MyDB myDB_;
    PopRequests requests_;
    Context context_;
    SceneController sceneController_;
};

}  // namespace kuorimo

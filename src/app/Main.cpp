/*
 * Starts the game from one constructor. The members are built first, from the display facts and
 * the root sprite through the save and the services to the scene controller; the body then
 * connects events, starts mainShori_, fills in a new save and asks for the first scene. The parts
 * share one Core and the main save, so_, which comes from store_.
 */
#include "app/Main.h"

#include "core/Str.h"
#include "save/Migration.h"

namespace kuorimo {
namespace {

constexpr double kPressedBrightness = -0.3;

RunState initialState(const Runtime& runtime, const DeviceFacts& facts) {
    const auto descriptor = runtime.package.read("application.xml").value_or("");
    // Without a descriptor the version number stays empty and airVer becomes "0". Otherwise airVer
    // is the last part of the namespace: "a/b/3.1" gives "3.1".
    const auto xmlns = Str::between(descriptor, "xmlns=\"", "\"").value_or("0");
    RunState state;
    state.fps = runtime.frameRate();
    state.vNo = Str::between(descriptor, "<versionNumber>", "</versionNumber>").value_or("");
    state.airVer = Str::split(xmlns, '/').back();
    state.metrics = measureDisplay(facts);
    return state;
}

std::shared_ptr<Sprite> makeRoot(Runtime& runtime, const DisplayMetrics& metrics) {
    auto root = runtime.make<Sprite>(runtime);
    // The art is painted for the stage's width and the tallest display; beyond that the screen stays black.
    root->mask =
        Rect{0, (AppInfo::stageHeight - metrics.displayHeight) / 2.0, AppInfo::stageWidth, 1.0 * metrics.displayHeight};
    runtime.stage().addChild(root);
    return root;
}

}  // namespace

// C++ builds members in the order the class declares them, whatever the order here. mainShori_ is
// handed sceneController_ before that exists, so its constructor may keep the reference but not
// use it.
Main::Main(Runtime& runtime, const Platform& platform, std::optional<Chapter> straightTo)
    : device_(platform.device),
      state_(initialState(runtime, platform.device)),
      root_(makeRoot(runtime, state_.metrics)),
      core_{runtime, platform, device_, state_, *this, *root_},
      store_(core_),
      so_(openMainSave()),
      manager_(core_, store_),
      soundMaster_(core_, so_, manager_.mysystem),
      mainShori_(core_, so_, soundMaster_, sceneController_),
      sysUtil_(core_, so_, mainShori_.share, mainShori_.analytics),
      myClickManager_(kPressedBrightness),
      pro_(runtime.package, manager_),
      bitmapDataMaster_(runtime.package),
      transfer_(core_, store_, so_),
      myDB_(core_, so_),
      context_{core_,
               so_,
               transfer_,
               manager_,
               pro_,
               soundMaster_,
               myClickManager_,
               bitmapDataMaster_,
               mainShori_.adManager,
               sysUtil_,
               requests_},
      sceneController_(context_) {
    manager_.uniqueEvent.connect(
        *this, [this](const std::string& name, std::optional<int> number) { sysUtil_.sendEventUnique(name, number); });
    sceneController_.appStart.connect(*this, [this] {
        Log::logInfo("Main", "appStartCallback()");
        pro_.onCompleteLoader();
    });
    // An empty `left` is not equal to Title, so optIn is called only when the title has really
    // been left. The backup runs for each scene built.
    sceneController_.built.connect(*this, [this](std::optional<SceneId> left) {
        store_.backupEXE();
        if (left == SceneId::Title) mainShori_.optIn.call();
    });
    mainShori_.init();
    mainShori_.adManager.useInterAdMC(interAdHook("interAdStartCallback() @ ", "インステ開始。 区分: "),
                                      interAdHook("interAdEndCallback() @ ", "インステ終了。 区分: "));
    mainShori_.adManager.setHouchiOn(true);
    writeFirstRunDefaults();
    myDB_._install();
    // The chapter is chosen before the change to the Play scene is requested.
    if (straightTo) pro_.select(straightTo->first, straightTo->second);
    sceneController_.toScene(straightTo ? SceneId::Play : SceneId::Title, {0.6, 0.1});
}

Main::~Main() {
    // Members are still alive in this body, so the views leave the stage before the objects they
    // may refer to are destroyed.
    root_->removeAllChildren();
    root_->removeFromParent();
}

// Runs from the initialiser list, when only the members declared before so_ exist; it must not
// touch later ones.
MySqlLite& Main::openMainSave() {
    MySqlLite& so = store_.getLocal(AppInfo::appPrefix);
    // Migration comes first because the check below reads the migrated data.
    Migration::migrate(so.data);
    // Analytics tells new players from old by whether an install was ever reported.
    if (so.get("install").toInt() == 0) so.data["System.EventUserKubun"] = 1;
    so.flush();
    return so;
}

InterAdHook Main::interAdHook(const char* where, const char* what) {
    // Captures the bare pointers, so both texts must outlive the hook, as string literals do.
    return [where, what](bool isVideo, std::optional<InterAdType> type) {
        Log::logInfo("Main", std::string(where) + (isVideo ? "動画" : "静止") + what + (type ? nameOf(*type) : ""));
    };
}

void Main::writeFirstRunDefaults() {
    // "ini" is itself among the defaults, so the next start returns here and leaves the player's
    // progress alone.
    if (so_.get("ini").toInt() != 0) return;
    for (const char* key : {"ini", "curStageNo"}) so_.data[key] = 1;
    for (const char* key : {"op", "ed", "review", "soundNg", "clearStageNum"}) so_.data[key] = 0;
    so_.flush();
}

}  // namespace kuorimo

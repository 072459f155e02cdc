/*
 * Answers the extension's calls by name: those ending in "Ad" go to callVideo, the others to
 * callView, with InitializeSdk noted on the way. Results go back through send and onStatus, mostly
 * before the call returns, so a listener can call in again from inside one. State must therefore
 * be up to date before each send. Only a rewarded load is spread over frames, by
 * countRewardedLoad.
 */
#include "ads/simulation/MaxStub.h"

#include "runtime/Runtime.h"

namespace kuorimo {
namespace {

constexpr int kRewardedLoadFrames = 5 * Runtime::kFrameRate;

}  // namespace

MaxStub::MaxStub(Sprite& parent, double height, double pixelsPerUnit)
    : runtime_(parent.runtime()), layer_(runtime_.make<Sprite>(runtime_)), height_(height) {
    layer_->name = "Max_AdLayer";
    layer_->scaleX = layer_->scaleY = pixelsPerUnit;
    parent.addChild(layer_);
}

MaxStub::~MaxStub() {
    // The parent holds the layer too, so dropping layer_ alone would leave it on the stage.
    layer_->removeFromParent();
}

ExtensionValue MaxStub::call(const std::string& function, const Arguments& arguments) {
    // "a.b.LoadRewardedAd" becomes "LoadRewardedAd". Without a dot, rfind gives npos, which wraps
    // to 0 when 1 is added, and the whole name is kept.
    const auto name = function.substr(function.rfind('.') + 1);
    const auto* first = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
    const std::string adUnitId = first != nullptr ? *first : "";
    if (name.ends_with("Ad")) return callVideo(name, adUnitId);
    if (name == "InitializeSdk") {
        // Set before the event, because a listener that loads at once asks IsReady first.
        initialized_ = true;
        send("didInitializeSdk", "null");
    }
    callView(name, adUnitId, arguments);
    return {};
}

ExtensionValue MaxStub::callVideo(const std::string& function, const std::string& adUnitId) {
    const bool rewarded = function.ends_with("RewardedAd");
    // Only Init carries the ad unit id; Load and Show use the one bound here.
    std::string& bound = rewarded ? rewardedId_ : interstitialId_;
    if (function.starts_with("IsReady")) return initialized_ && (!rewarded || rewardedLoaded_);
    if (function.starts_with("Init")) bound = adUnitId;
    if (function.starts_with("Show")) showVideo(rewarded, bound);
    if (function == "LoadInterstitialAd") send("didLoad", bound);
    if (function == "LoadRewardedAd") {
        rewardedLoaded_ = false;
        // A second request while one is pending goes on with the same count.
        runtime_.enterFrame.disconnect(*this);
        runtime_.enterFrame.connect(*this, [this] { countRewardedLoad(); });
    }
    return true;
}

void MaxStub::callView(const std::string& function, const std::string& adUnitId, const Arguments& arguments) {
    if (function == "CreateBanner") {
        createBanner(adUnitId, std::get<std::string>(arguments.at(1)));
    } else if (function == "CreateMRec") {
        if (!mrec_) mrec_ = runtime_.make<MaxStubAdView>(runtime_, adUnitId);
        send("didLoad", adUnitId);
    } else if (banner_ && (function == "ShowBanner" || function == "HideBanner")) {
        function == "ShowBanner" ? banner_->startAutoRefresh() : banner_->stopAutoRefresh();
        setShown(banner_, function == "ShowBanner", adUnitId);
    } else if (mrec_ && (function == "ShowMRec" || function == "HideMRec")) {
        setShown(mrec_, function == "ShowMRec", adUnitId);
    } else if (mrec_ && function == "UpdateMRecPosition") {
        // The width comes as a double, a share of the stage's, and the centre as ints in the
        // parent's units; std::get throws on other types. At a layer scale of 2, a centre x of 300
        // becomes 150.
        mrec_->place(
            Runtime::kStage.width * std::get<double>(arguments.at(1)),
            {std::get<int>(arguments.at(2)) / layer_->scaleX, std::get<int>(arguments.at(3)) / layer_->scaleY});
    }
}

void MaxStub::showVideo(bool rewarded, const std::string& adUnitId) {
    using Ending = MaxStubVideoAdView::Ending;
    // The id is captured by value, as the panel outlives this call. rewardedLoaded_ falls before
    // didHide, or a load made in answer would find the old video ready and do nothing. The reward
    // follows the hide, so didHide alone does not tell that there is none.
    const auto onEnd = [this, rewarded, adUnitId](Ending ending) {
        if (rewarded) rewardedLoaded_ = false;
        send(ending == Ending::Failed ? "didFailToDisplay" : "didHide", adUnitId);
        if (ending == Ending::Watched) send("didRewardUser", adUnitId);
    };
    // Centres the panel: a layer 200 units taller than the stage puts it 100 down.
    layer_->addChild(runtime_.make<MaxStubVideoAdView>(runtime_, rewarded, adUnitId, onEnd)).y =
        (height_ - Runtime::kStage.height) / 2;
    send("didDisplay", adUnitId);
}

void MaxStub::createBanner(const std::string& adUnitId, const std::string& anchor) {
    static const std::map<std::string, double> shares{{"top_center", 0}, {"centered", 0.5}, {"bottom_center", 1}};
    if (!banner_) banner_ = runtime_.make<MaxStubBannerAdView>(runtime_, adUnitId);
    if (!shares.contains(anchor)) throw std::runtime_error("Not supported ad position. adPosition: " + anchor);
    // The share applies to the height left over: with 1000 units and a banner of 100, "centered"
    // gives 450 and "bottom_center" 900.
    banner_->y = shares.at(anchor) * (height_ - banner_->localBounds().height);
    send("didLoad", adUnitId);
}

void MaxStub::setShown(const std::shared_ptr<Clip>& view, bool shown, const std::string& adUnitId) {
    // Creating a view does not show it; it goes on the layer here. Hiding keeps the object for the
    // next show.
    shown ? layer_->bringToFront(*view) : view->removeFromParent();
    send(shown ? "didAdExpanded" : "didAdCollapsed", adUnitId);
}

void MaxStub::countRewardedLoad() {
    // At 30 frames a second the 150th call gets past this line.
    if (++rewardedLoadFrames_ < kRewardedLoadFrames) return;
    runtime_.enterFrame.disconnect(*this);
    rewardedLoadFrames_ = 0;
    rewardedLoaded_ = true;
    send("didLoad", rewardedId_);
}

void MaxStub::send(const char* code, const std::string& adUnitId) {
    onStatus(code, "AdUnitID:" + adUnitId);
}

}  // namespace kuorimo

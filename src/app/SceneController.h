#pragma once

#include "app/FrameRateGate.h"
#include "app/Loading.h"
#include "popups/DataIkouPop.h"
#include "scenes/BasicScene.h"

namespace kuorimo {

/// Changes scenes behind the curtain: it closes it, swaps the scenes, waits for the frame rate and for any
/// interstitial, and starts the new scene as it opens.
class SceneController : public Owner {
public:
    explicit SceneController(const Context& game);

    /// Once, just before the first scene is built.
    Signal<> appStart;
    /// The new scene has been built behind the closed curtain; carries the scene that was left, if any.
    Signal<std::optional<SceneId>> built;

    /// A request during a change takes that change over.
    void toScene(SceneId target, FrameRateGate::Demand demand = {0.8, 1});
    void _chudan();
    void _active();

    bool isCurtainShown() const { return loading_->isShown(); }
    /// Null during a change.
    BasicScene* startedScene() const { return gate_ ? nullptr : scene_.get(); }

private:
    bool interAdCheck();
    void logInterAdCheck(int64_t seconds) const;
    void step();
    void swapScenes();
    bool holdForInterstitial();
    bool startInterstitial();
    void interstitialFinishedCallback(VideoAdResult result);
    void finishChange();

    const Context& game_;
    std::shared_ptr<Loading> loading_;
    std::shared_ptr<BasicScene> scene_, leaving_;
    std::shared_ptr<DataIkouPop> transferPop_;
    SceneId target_ = SceneId::Title;
    std::optional<SceneId> previous_;
    /// There is one for as long as a change lasts.
    std::optional<FrameRateGate> gate_;
    bool interAdDue_ = false;
    int interAdWaitFrames_ = 0;
};

}  // namespace kuorimo

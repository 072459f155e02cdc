#pragma once

#include <map>

#include "ads/simulation/MaxStubViews.h"
#include "platform/Extensions.h"

namespace kuorimo {

/// Stands in for the ad extension with labelled panels. It answers the same calls, at once, except that a rewarded
/// video takes five seconds' worth of frames to load.
class MaxStub : public ExtensionContext, public Owner {
public:
    /// The ads go on a layer of `parent` that is 640 units wide and `height` high, at `pixelsPerUnit`.
    MaxStub(Sprite& parent, double height, double pixelsPerUnit);
    ~MaxStub() override;

    ExtensionValue call(const std::string& function, const Arguments& arguments) override;

private:
    ExtensionValue callVideo(const std::string& function, const std::string& adUnitId);
    void callView(const std::string& function, const std::string& adUnitId, const Arguments& arguments);
    void showVideo(bool rewarded, const std::string& adUnitId);
    void createBanner(const std::string& adUnitId, const std::string& anchor);
    void setShown(const std::shared_ptr<Clip>& view, bool shown, const std::string& adUnitId);
    void countRewardedLoad();
    void send(const char* code, const std::string& adUnitId);

    Runtime& runtime_;
    std::shared_ptr<Sprite> layer_;
    double height_;
    std::shared_ptr<MaxStubBannerAdView> banner_;
    std::shared_ptr<MaxStubAdView> mrec_;
    std::string interstitialId_, rewardedId_;
    bool initialized_ = false, rewardedLoaded_ = false;
    int rewardedLoadFrames_ = 0;
};

}  // namespace kuorimo

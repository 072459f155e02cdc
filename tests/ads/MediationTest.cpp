/*
 * Checks the mediation layer on its own: loading and retrying, earning a reward, placing the
 * rectangle, reading event texts and the conditions for starting. Most tests run AppLovinMax on a
 * simulated phone, whose outcomes decide which loads fail and whose video is ended by tapping a
 * button. Two go lower: one parses event texts directly, and one records the calls to the native
 * extension and compares their arguments.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "ads/mediation/AppLovinMax.h"
#include "support/PhoneRig.h"
#include "support/RecordingExtensions.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;
using enum VideoAdResult;

struct Mediation : PhoneRig {
    using PhoneRig::PhoneRig;

    void start() {
        offerEveryAdUnit();
        max.setup("identifier", true);
        // Six seconds are enough for the rewarded video to load, unless the test makes loads fail.
        pass(6000);
    }
    void play(VideoAdKind kind) {
        max.play(kind, [this](VideoAdResult result) { results.push_back(result); });
    }
    bool adsAllowed = true;
    // The function reads adsAllowed whenever it is called, so a test can still change the flag
    // after max is built.
    AppLovinMax max{core, [this] { return adsAllowed; }};
    std::vector<VideoAdResult> results;
};

TEST(Mediation, ARewardIsEarnedByWatchingByAClickOrAfterFifteenSeconds) {
    // The limit itself counts: stopping at 14.9 seconds earns nothing, at 15 seconds it does. A
    // click earns the reward after only 3 seconds, and once 15 seconds have passed even a failing
    // video pays.
    const struct {
        const char* button;
        double afterMs;
        bool clicked;
        VideoAdResult result;
    } cases[] = {{"watchVideo", 100, false, Finished},   {"stopVideo", 14'900, false, Canceled},
                 {"stopVideo", 15'000, false, Finished}, {"stopVideo", 3000, true, Finished},
                 {"failVideo", 2000, false, Failed},     {"failVideo", 20'000, false, Finished}};
    Mediation rig;
    rig.start();
    const Owner counter;
    int taps = 0;
    rig.max.tapped.connect(counter, [&] { ++taps; });
    for (const auto& [button, afterMs, clicked, result] : cases) {
        rig.phone.outcomes.videoIsClicked = clicked;
        rig.play(VideoAdKind::Rewarded);
        rig.pass(afterMs);
        // A second video asked for while one plays fails at once and leaves the first running, so
        // Failed comes first in the results.
        rig.play(VideoAdKind::Interstitial);
        rig.tap(button);
        // Also gives the next rewarded video time to load, since one rig serves all the cases.
        rig.pass(7000);
        EXPECT_THAT(std::exchange(rig.results, {}), ElementsAre(Failed, result)) << button << afterMs;
        EXPECT_EQ(std::exchange(taps, 0), clicked ? 1 : 0) << button << afterMs;
    }
}

TEST(Mediation, AFailedLoadIsRetriedUntilItSucceeds) {
    Mediation rig;
    rig.phone.outcomes.videoLoadFails = rig.phone.outcomes.viewLoadFails = true;
    rig.start();
    rig.pass(60'000);
    rig.play(VideoAdKind::Rewarded);
    EXPECT_THAT(rig.results, ElementsAre(Failed));
    EXPECT_FALSE(rig.max.views().isReadyMRec());
    rig.phone.outcomes.videoLoadFails = false;
    // After a minute of failures the next try must still come, and succeed, within 22 seconds, so
    // the pause between tries may not keep growing.
    rig.pass(22'000);
    EXPECT_TRUE(rig.max.isReady(VideoAdKind::Rewarded));
}

TEST(Mediation, ARectangleWantedBeforeTheStartAppearsAtItsPlaceholder) {
    for (const char* device : {"iphone", "android", "desktop"}) {
        SCOPED_TRACE(device);
        Mediation rig(device);
        // Asked for before start, so the wish has to be remembered until the view exists.
        rig.max.views().showMRec({100, 600, 480, 400});
        rig.start();
        const auto box = rig.boxOf("Max_300x250");
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->center().x, 340, 2);
        EXPECT_NEAR(box->center().y, 800, 2);
        EXPECT_NEAR(box->width, 480, 1);
    }
}

TEST(Mediation, AnEventsItemsAreReadByTheirKeys) {
    // A space before a comma is trimmed and an empty item between two commas is skipped.
    const MaxEvent spaced("didPayRevenue", "AdUnitID:u1 , AdNetworkName:NetA,,Revenue:0.25");
    EXPECT_EQ(spaced.adUnitID + "|" + spaced.adNetworkName + "|" + spaced.placement + spaced.errorCode, "u1|NetA|");
    EXPECT_EQ(spaced.revenue(), 0.25);
    // Items end at a comma, even inside a message: "No fill, retry later" is cut to "No fill", and
    // the rest, having no key, is dropped.
    const MaxEvent failed("didFailToLoad", "ErrorCode:-1,ErrorMessage:No fill, retry later,DspName:X");
    EXPECT_EQ(failed.errorCode + "|" + failed.errorMessage + "|" + failed.dspName + "|" + failed.creativeId,
              "-1|No fill|X|");
    EXPECT_EQ(MaxEvent("didPayRevenue", "").revenue(), 0);
    // A revenue that is given but cannot be read as a number becomes NaN rather than 0.
    EXPECT_TRUE(std::isnan(MaxEvent("didPayRevenue", "Revenue:n/a").revenue()));
}

TEST(Mediation, TheRectanglesCentreIsCutToWholePixelsAtEachStep) {
    // The centre lies at x = 20 + 600 / 2 = 320. Multiplied by the last value of the metrics this
    // gives 320 * 1.828125 = 585 and 320 * 1.6875 = 540.
    const struct {
        const char* device;
        DisplayMetrics metrics;
        int x, y;
    } cases[] = {{"iphone", {640, 1270, 640, 1385, 1170, 2532, 1170, 2532, 1.828125}, 585, 1521},
                 {"android", {640, 1270, 640, 1422, 1080, 2274, 1080, 2400, 1.6875}, 540, 1373}};
    for (const auto& [device, metrics, x, y] : cases) {
        Rig rig(device);
        RecordingExtensions extensions;
        rig.platform.phone.extensions = &extensions;
        rig.state.metrics = metrics;
        Max bridge(rig.core);
        bridge.setup();
        AdViewUnits views(rig.core, bridge);
        views.start("", "m");
        views.showMRec({20, 450.5, 600, 500});
        // The position is expected as the third recorded call, so one more native call in setup or
        // start would shift it and fail this test.
        EXPECT_EQ(extensions.calls.at(2), std::pair(std::string("jp.zelkora.Max.UpdateMRecPosition"),
                                                    ExtensionContext::Arguments{std::string("m"), 0.9375, x, y}))
            << device;
    }
}

TEST(Mediation, AnUnreadableListOfUnitsIsAskedForAgainButAnEmptyOneIsNot) {
    // "%zz" is not a valid percent escape, so that reply is unreadable and a second request
    // follows within the 6 seconds. A reply that can be read but names no unit is taken as final.
    for (const auto& [reply, requests] : {std::pair{"%zz", 2}, {"", 1}, {"&chd=0", 1}, {"other=1", 1}}) {
        Mediation rig;
        rig.http.answer("get_max.php", reply);
        rig.max.setup("identifier", true);
        rig.pass(6000);
        EXPECT_EQ(rig.http.requests.size(), requests) << reply;
        EXPECT_FALSE(rig.max.isReady(VideoAdKind::Rewarded));
    }
}

TEST(Mediation, NothingStartsWithoutAnAdvertisingIdentifierOrWithRequestsRefusedUntilBothAreGiven) {
    // Each case lacks just one of the two conditions, so either alone must hold back the start.
    for (const auto& [idfa, canRequestAds] :
         {std::pair<std::optional<std::string>, bool>{std::nullopt, true}, {"identifier", false}}) {
        Mediation rig;
        rig.offerEveryAdUnit();
        rig.max.setup(idfa, canRequestAds);
        rig.pass(6000);
        rig.max.views().showBanner();
        EXPECT_FALSE(rig.boxOf("Max_320x50")) << canRequestAds;
        EXPECT_FALSE(rig.max.isReady(VideoAdKind::Rewarded)) << canRequestAds;
        // A refused setup must not count as done, or this second call would change nothing.
        rig.max.setup("identifier", true);
        rig.pass(6000);
        EXPECT_TRUE(rig.max.isReady(VideoAdKind::Rewarded)) << canRequestAds;
    }
}

TEST(Mediation, WhileAdsAreNotAllowedOnlyTheRewardedVideoLoads) {
    Mediation rig;
    // Set before start, because loading begins there.
    rig.adsAllowed = false;
    rig.start();
    rig.max.views().showBanner();
    EXPECT_FALSE(rig.boxOf("Max_320x50"));
    EXPECT_FALSE(rig.max.views().isReadyMRec());
    EXPECT_TRUE(rig.max.isReady(VideoAdKind::Rewarded));
}

}  // namespace

}  // namespace kuorimo::test

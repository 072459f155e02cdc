/*
 * Drives AdManager on a simulated phone and checks when ads are offered, what a rewarded video
 * reports, and how the banner and the rectangle give way to an interstitial and return. The tests
 * move simulated time with pass or frames, answer server requests by hand, and read the outcome
 * from the simulated screen, the requests sent and the results list.
 */
#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "runtime/Shape.h"
#include "support/PhoneRig.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum VideoAdResult;

constexpr const char *kBanner = "Max_320x50", *kRectangle = "Max_300x250", *kVideo = "Max_VIDEO_AD";

/// The ad facade on a simulated phone, with every kind of ad unit on offer.
struct Ads : PhoneRig {
    using PhoneRig::PhoneRig;

    /// Starts the ad SDK, without waiting for the rewarded video to load.
    void start() {
        offerEveryAdUnit();
        ads.setup("identifier", true);
        // One second leaves the rewarded video still loading, which the tests of the waiting
        // pop-up rely on. Tests that need it loaded pass 6 seconds more.
        pass(1000);
    }
    void playRewarded() {
        ads.playRewardedAd("Hint", [this](VideoAdResult result) { results.push_back(result); });
    }
    // Gives nullopt for an ad that is not on the screen, so the tests also use it to ask whether
    // the ad shows.
    std::optional<Point> centreOf(const std::string& name) {
        const auto box = boxOf(name);
        return box ? std::optional(box->center()) : std::nullopt;
    }
    bool sawRequest(const std::string& piece) {
        return std::ranges::any_of(http.requests,
                                   [&](const auto& request) { return request.url.find(piece) != std::string::npos; });
    }

    // These come before ads because members are built in order of declaration and ads is given
    // references to them.
    MySoundManager sound{core, so};
    MyAnalytics analytics{core, so};
    MyFirebase firebase{core};
    MyTenjin tenjin{core, so};
    AdManager ads{core, so, {sound, analytics, firebase, tenjin}};
    std::vector<VideoAdResult> results;
};

TEST(AdManager, StoreReviewIsOnWhileTheServerNamesThisVersionOnAnIphone) {
    // sinsaCheck is true when the app is not in review, hence the negation below. The version must
    // match exactly, so a trailing line break already ends the review state, while a reply that
    // lacks the sinsei_v_no key counts as review.
    for (const auto& [reply, review] : {std::pair{"sinsei_v_no=1.0.0", true},
                                        {"sinsei_v_no=1.0.1", false},
                                        {"sinsei_v_no=1.0.0\n", false},
                                        {"", true},
                                        {"v_no=1.0.0", true}}) {
        Ads rig;
        EXPECT_TRUE(rig.ads.sinsaCheck());
        ASSERT_TRUE(rig.http.answer("get_shinsei.php", reply));
        EXPECT_EQ(rig.ads.sinsaCheck(), !review) << reply;
    }

    Ads unanswered;
    unanswered.http.fail("get_shinsei.php");
    // A failed request is repeated about 30 seconds later: after 29 seconds there is nothing to
    // answer, after 31 there is.
    unanswered.pass(29'000);
    EXPECT_FALSE(unanswered.http.answer("get_shinsei.php", ""));
    unanswered.pass(2000);
    EXPECT_TRUE(unanswered.http.answer("get_shinsei.php", "sinsei_v_no=1.0.0"));
    EXPECT_FALSE(unanswered.ads.sinsaCheck());

    Ads android("android");
    EXPECT_FALSE(android.sawRequest("get_shinsei.php"));
    EXPECT_TRUE(android.ads.sinsaCheck());
}

TEST(AdManager, InStoreReviewOrWithoutAdsOnlyRewardedVideosAndHouseAdsAreOffered) {
    for (const bool review : {true, false}) {
        SCOPED_TRACE(review ? "review" : "no ads");
        Ads rig;
        rig.start();
        rig.ads.showFooter();
        rig.ads.setHouchiOn(true);
        rig.pass(6000);
        ASSERT_TRUE(rig.centreOf(kBanner));
        if (!review) rig.so.data["System.NoAds"] = true;
        // Without ads the reply names another version, so that only the NoAds setting can be what
        // holds the ads back.
        rig.http.answer("get_shinsei.php", review ? "sinsei_v_no=1.0.0" : "sinsei_v_no=0.9");

        // What already shows stays, but nothing more is given, and the idle interstitial is disarmed.
        EXPECT_TRUE(rig.centreOf(kBanner));
        // The banner is closed first because one that already shows would stay, and showFooter
        // would then prove nothing.
        rig.ads.closeFooter();
        rig.ads.showFooter();
        EXPECT_FALSE(rig.ads.isShownFooter());
        EXPECT_FALSE(rig.ads.showInterAdMC(InterAdType::Chudan));
        // Just over a minute without a touch, for the interstitial that setHouchiOn armed above.
        rig.frames(61 * Runtime::kFrameRate);
        EXPECT_FALSE(rig.ads.isShownInterAdMC());
        EXPECT_FALSE(rig.centreOf(kBanner) || rig.centreOf(kRectangle));

        EXPECT_TRUE(rig.ads.isReadyRewardedAd());
        rig.ads.showJishaZengamen();
        EXPECT_TRUE(rig.ads.isShownJishaZengamen());
    }
}

TEST(AdManager, ARewardedVideoNotYetLoadedIsAwaitedBehindThePopUpForThirtySeconds) {
    Ads cancelled;
    cancelled.start();
    cancelled.playRewarded();
    cancelled.tap("cancelButton");
    EXPECT_THAT(cancelled.results, ElementsAre(Canceled));
    // Long enough for the load to finish, so a video that still started after the cancelling would
    // show here.
    cancelled.pass(8000);
    EXPECT_FALSE(cancelled.centreOf(kVideo) || cancelled.shows("cancelButton"));

    Ads timedOut;
    timedOut.phone.outcomes.videoLoadFails = true;
    timedOut.start();
    timedOut.playRewarded();
    // The second spent in start lies before the request, so the 30 seconds run from playRewarded:
    // nothing is reported at 29.9, and Timeout is there at 30.1.
    timedOut.pass(29'900);
    EXPECT_THAT(timedOut.results, IsEmpty());
    EXPECT_TRUE(timedOut.shows("cancelButton"));
    timedOut.pass(200);
    EXPECT_THAT(timedOut.results, ElementsAre(Timeout));
    EXPECT_FALSE(timedOut.shows("cancelButton") || timedOut.state.chudanFlg);

    // The wait is the only thing behind which a video can be asked for too early.
    Ads loaded;
    loaded.start();
    loaded.playRewarded();
    loaded.pass(6000);
    EXPECT_FALSE(loaded.shows("cancelButton"));
    // The flag stays set from the wait through the video and is cleared only when the result has
    // come.
    EXPECT_TRUE(loaded.state.chudanFlg);
    loaded.tap("watchVideo");
    loaded.pass(1100);
    EXPECT_THAT(loaded.results, ElementsAre(Finished));
    EXPECT_FALSE(loaded.state.chudanFlg);
    EXPECT_EQ(loaded.so.get("System.RVCount").toInt(), 1);
    loaded.frames(2);
    EXPECT_TRUE(loaded.sawRequest("prefix=RV-Hint"));
    EXPECT_FALSE(timedOut.sawRequest("prefix=RV-") || cancelled.sawRequest("prefix=RV-"));
}

TEST(AdManager, TheStaticInterstitialBorrowsTheRectangleAndGivesBackWhatIsStillWanted) {
    Ads rig;
    rig.start();
    const auto placeholder = rig.runtime.make<Shape>(rig.runtime);
    placeholder->fillRect({100, 600, 480, 400}, 0);
    rig.runtime.stage().addChild(placeholder);
    rig.ads.showFooter();
    rig.ads.showRectan(*placeholder);
    const auto wanted = rig.centreOf(kRectangle);
    ASSERT_TRUE(wanted);
    // The placeholder's centre: 100 + 480 / 2 = 340 across and 600 + 400 / 2 = 800 down.
    EXPECT_NEAR(wanted->x, 340, 2);
    EXPECT_NEAR(wanted->y, 800, 2);

    // The order matters, since both rounds share one rig: the second needs the rectangle that the
    // first gave back, and closeRectan then ends the wish for it.
    for (const bool rectangleClosed : {false, true}) {
        SCOPED_TRACE(rectangleClosed ? "closed meanwhile" : "still wanted");
        rig.ads.closeFooter();
        ASSERT_TRUE(rig.ads.showInterAdMC(InterAdType::SceneChange));
        // The banner is asked for while the interstitial is up, so it must stay hidden now and
        // appear once that closes.
        rig.ads.showFooter();
        EXPECT_FALSE(rig.centreOf(kBanner));
        EXPECT_NEAR(rig.centreOf(kRectangle).value_or(Point{}).y, 540, 2);
        if (rectangleClosed) rig.ads.closeRectan();
        rig.pass(5000);
        rig.tap("closeButton");
        EXPECT_TRUE(rig.centreOf(kBanner));
        EXPECT_EQ(rig.centreOf(kRectangle), rectangleClosed ? std::nullopt : wanted);
        // The interstitial was up for 5 seconds, so 0 shows that the time is counted from its
        // closing, not from its opening.
        EXPECT_EQ(rig.ads.getLastInterSec(), 0);
    }
}

}  // namespace

}  // namespace kuorimo::test

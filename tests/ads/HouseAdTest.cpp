/*
 * Checks house ads, which are web pages fetched over HTTP, from their start to their closing, and
 * then the placing of the native web view. The fixture holds one ad at a time and counts its
 * stopped signals, and the tests answer the page request by hand, so that the title and the moment
 * of the reply decide what shows. The last test builds a rig for each case instead, because device
 * and screen differ.
 */
#include <gmock/gmock.h>

#include "ads/house/Appjisha.h"
#include "ads/house/Zengamen.h"
#include "drive/Inspect.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::IsEmpty;

struct HouseAds : testing::Test, Rig {
    template <class Ad>
    void start() {
        // Takes the previous ad off the stage, so that a test can start several in turn.
        if (ad) ad->removeFromParent();
        ad = runtime.make<Ad>(core);
        // Connected before _start, so that a stop during the start is counted too.
        ad->stopped.connect(listener, [this] { ++stops; });
        ad->_start();
        frames(1);
    }
    bool showsPage() { return findTapPoint(runtime, "webView").has_value(); }

    std::shared_ptr<HouseAd> ad;
    Owner listener;
    // Runs on over all the ads that one test starts; the expected numbers are totals.
    int stops = 0;
};

TEST_F(HouseAds, APageWhoseTitleReadsLikeAnErrorIsNotShown) {
    // Parts of words count, and so does case: the "Not" in "A Notice" is enough to reject it,
    // while the lower-case "not bad" passes.
    for (const auto& [title, shown] : {std::pair{"お知らせ", true},
                                       {"not bad", true},
                                       {"", false},
                                       {"404", false},
                                       {"A Notice", false},
                                       {"ページがありません", false}}) {
        start<Zengamen>();
        http.answer("300x250", std::string("<title>") + title + "</title>");
        EXPECT_EQ(showsPage(), shown) << title;
        EXPECT_EQ(ad->isStart(), shown) << title;
    }
    // A rejected page does not emit stopped, and neither does the removal of the previous ad by
    // start.
    EXPECT_EQ(stops, 0);
}

TEST_F(HouseAds, TheFullScreenAdGivesUpAfterThreeSecondsButTheWallWaits) {
    start<Zengamen>();
    // start has already run one frame, so 2900 ms more stays inside the three seconds, while the
    // 3000 ms of the next round go past them.
    pass(2900);
    http.answer("300x250", "<title>in time</title>");
    EXPECT_TRUE(showsPage());
    EXPECT_EQ(stops, 0);
    tap("button_close");
    EXPECT_EQ(stops, 1);

    start<Zengamen>();
    pass(3000);
    http.answer("300x250", "<title>late</title>");
    // One stop came from the close button above and the second from the time limit, not from the
    // late reply.
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(showsPage());

    start<Appjisha>();
    pass(60'000);
    http.answer("index_ver3", "<title>late</title>");
    tap("button_close");
    EXPECT_FALSE(showsPage());
    // The page is kept after closing, so starting the same ad again shows it at once. The three
    // requests are two for the full-screen ads and one for the wall.
    ad->_start();
    EXPECT_TRUE(showsPage());
    EXPECT_EQ(http.requests.size(), 3);
}

TEST_F(HouseAds, ADroppedAdReleasesItsViewTimerAndRequest) {
    start<Zengamen>();
    // The exchange empties the fixture's pointer and leaves a temporary that dies with this
    // statement, so nothing here keeps the ad alive. The 4 seconds that follow would reach the
    // time limit and raise stops if its timer had survived.
    std::exchange(ad, nullptr)->removeFromParent();
    pass(4000);
    EXPECT_THAT(runtime.systemLayer().children(), IsEmpty());
    EXPECT_FALSE(http.answer("300x250", "<title>late</title>"));
    EXPECT_EQ(stops, 0);
}

TEST_F(HouseAds, ALinkOpensInTheBrowserUnlessItsHostIsTheClickTrackers) {
    const struct {
        const char *tracker, *link;
        size_t opened, loaded;
    } cases[] = {{"", "https://shop.test/", 1, 0},
                 {"clicks", "https://clicks.test/", 0, 1},
                 {"clicks", "https://shop.test/?from=clicks", 1, 0},
                 {"clicks", "https://clicks@shop.test/", 1, 0},
                 {"clicks", "file://clicks/etc/passwd", 0, 0}};
    for (const auto& [tracker, link, opened, loaded] : cases) {
        servers.clickTracker = tracker;
        start<Appjisha>();
        http.answer("index_ver3", std::string("<title>wall</title><a href='") + link + "'>link</a>");
        // Counted after the page has been answered, so the difference below holds only what the
        // tap requested.
        const size_t requests = http.requests.size();
        tap("link");
        EXPECT_EQ(std::exchange(browser.opened, {}).size(), opened) << link;
        EXPECT_EQ(http.requests.size() - requests, loaded) << link;
    }
}

TEST(NativeWebViewPackage, PlacesItsViewInScreenPixelsOnEveryKindOfScreen) {
    // The third case can be followed by hand: 840 units on 1680 pixels give a scale of 2, and 100
    // units lie on either side of the 640 wide area. So x is (80 + 100) * 2 = 360 and the width
    // 480 * 2 = 960.
    const struct {
        const char* device;
        int screenWidth, screenHeight, dpi, displayWidth, displayHeight, windowHeight;
        Rect placed;
    } cases[] = {{"iphone", 1125, 2436, 458, 640, 1270, 2436, {140.625, 761.1328125, 843.75, 703.125}},
                 {"iphone", 720, 1600, 300, 640, 1270, 1600, {90, 509.125, 540, 450}},
                 {"iphone", 1680, 2240, 300, 840, 1120, 2240, {360, 600, 960, 800}},
                 {"iphone", 640, 1120, 300, 640, 1120, 1120, {80, 300, 480, 400}},
                 {"android", 1080, 2400, 300, 640, 1270, 2240, {135, 681.25, 810, 675}}};
    for (const auto& [device, screenWidth, screenHeight, dpi, displayWidth, displayHeight, windowHeight, placed] :
         cases) {
        Rig rig(device);
        rig.facts.screenWidth = screenWidth;
        rig.facts.screenHeight = screenHeight;
        rig.facts.dpi = dpi;
        rig.state.metrics.displayWidth = displayWidth;
        rig.state.metrics.displayHeight = displayHeight;
        rig.state.metrics.STAGE_WIDTH = screenWidth;
        rig.state.metrics.STAGE_HEIGHT = windowHeight;
        NativeWebViewPackage webView(rig.core);
        webView.setViewPort({80, 300, 480, 400});
        const auto& frame = dynamic_cast<const Sprite&>(*rig.runtime.systemLayer().children().at(0));
        // The mask is measured in the frame's own units, so its size is multiplied by the frame's
        // scale to get pixels.
        const Rect pixels{frame.x, frame.y, frame.mask->width * frame.scaleX, frame.mask->height * frame.scaleY};
        EXPECT_EQ(pixels, placed) << screenWidth << "x" << screenHeight;
    }
}

}  // namespace

}  // namespace kuorimo::test

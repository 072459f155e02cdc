/*
 * Runs a WebView inside a simulated Android rig, in which the test itself plays server and finger.
 * A page is asked for with loadURL, then answered or failed by hand through `http`, and its images
 * wait for answers of their own. What the view reports is gathered as strings in `events`, in
 * order of arrival, while what it shows is read from the draw list. An answer must follow the
 * request it belongs to, and a test that taps must first have loaded a page.
 */
#include <gmock/gmock.h>

#include "core/Url.h"
#include "drive/Inspect.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// It has a folder, a file name and a query, so that the links tested at the end can each replace a
// different part of it.
constexpr const char* kAddress = "https://site.test/ads/page.php?a=1";

struct WebViewTest : testing::Test, Rig {
    WebViewTest() : Rig("android") {
        view->setViewPort({0, 0, 1080, 1080});
        view->onComplete = [this] { events.push_back("complete"); };
        view->onError = [this] { events.push_back("error"); };
        // The result decides whether the view follows the link: true lets it request the target,
        // false leaves the page as it is. Each target is recorded either way, so `events` also
        // shows the links that were refused.
        view->onLocationChanging = [this](const std::string& target) {
            events.push_back(target);
            return target.ends_with("inside");
        };
    }
    // Answers the page alone. Its images stay open until the test answers them, and completion can
    // wait for that.
    void load(const std::string& html) {
        view->loadURL(kAddress);
        http.answer(kAddress, html);
    }
    // One stroke at x 100. A larger `toY` pulls the page down towards its top, a smaller one
    // brings up what lies below.
    void drag(double fromY, double toY) {
        runtime.pointer.press({100, fromY});
        runtime.pointer.move({100, toY});
        runtime.pointer.release({100, toY});
    }

    // Made from the rig's `webViews`, which exists by now because base classes are built before
    // members.
    std::unique_ptr<WebView> view = webViews.create();
    std::vector<std::string> events;
};

TEST_F(WebViewTest, APageIsCompleteWithItsImagesAndWrapsJapaneseText) {
    load(R"(<title>お知らせ</title><body style="margin: 0; font-size: 100px"><p>あいうえおか。きく</p>
            <img src="a.svg" width="80"><img src="broken.png"><img src="file:///etc/passwd">)");
    // The page gives a width of 80 and no height, so the 40 by 20 drawing keeps its proportions
    // and is 40 high.
    http.answer("https://site.test/ads/a.svg", R"(<svg width="40" height="20"><rect width="40" height="20"/></svg>)");
    // The page and one image have come, but the other is still open. An answer that is no image
    // settles it as well, while the file: address is not waited for.
    EXPECT_THAT(events, IsEmpty());
    http.answer("broken.png", "no image");

    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_EQ(view->title(), "お知らせ");
    EXPECT_EQ(view->location(), kAddress);
    EXPECT_THAT(visibleTexts(runtime), testing::IsSupersetOf({"あいうえお", "か。きく"}));
    std::vector<double> imageHeights;
    for (const auto& command : runtime.drawList()) {
        if (std::holds_alternative<BitmapPaint>(command.paint))
            imageHeights.push_back(command.state.matrix.apply(command.box).height);
    }
    EXPECT_THAT(imageHeights, ElementsAre(testing::DoubleEq(40)));
    // Destroying the view must also take its drawing off the stage.
    view.reset();
    EXPECT_THAT(runtime.drawList(), IsEmpty());
}

// Each drawing has 3000 × 3000, or 9 million, pixels. One fits the page's allowance and two do
// not, so one is left undrawn, and the page still completes.
TEST_F(WebViewTest, APagesImagesTogetherHaveNoMorePixelsThanTheLargestOneMay) {
    load(R"(<body style="margin: 0"><img src="a.svg"><img src="b.svg">)");
    const std::string large = R"(<svg width="3000" height="3000"><rect width="9" height="9"/></svg>)";
    http.answer("https://site.test/ads/a.svg", large);
    http.answer("https://site.test/ads/b.svg", large);
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_EQ(
        std::ranges::count_if(runtime.drawList(),
                              [](const auto& command) { return std::holds_alternative<BitmapPaint>(command.paint); }),
        1);
}

TEST_F(WebViewTest, ADrawingIsMadeAtTheSizeItsHeaderGivesWhateverElseItHolds) {
    load(R"(<body style="margin: 0"><img src="a.svg">)");
    http.answer("https://site.test/ads/a.svg",
                R"(<svg width="30" height="20" width="3000" height="2000"><rect width="9" height="9"/></svg>)");
    // The width of the bitmap itself, not of the box it is drawn in: of two `width` attributes the
    // first, 30, must decide how much is allocated.
    std::vector<double> widths;
    for (const auto& command : runtime.drawList()) {
        if (const auto* image = std::get_if<BitmapPaint>(&command.paint)) widths.push_back(image->bitmap->width);
    }
    EXPECT_THAT(widths, ElementsAre(30));
}

TEST_F(WebViewTest, ADragScrollsWithinThePageAndOnlyATapFollowsAWebLink) {
    load(R"(<style>a { display: block; height: 300px }</style><a href="/away">away</a>
            <a href="javascript:run">script</a><a href="more">more</a><a href="inside">inside</a>)");
    events.clear();
    // The page is at its top already, so this pull moves nothing, and "away" can still be tapped.
    drag(0, 200);
    tap("away");
    tap("script");
    EXPECT_FALSE(findTapPoint(runtime, "inside"));
    // Two pulls of 500 reach further than the page does, so scrolling has to stop at its end with
    // "inside" in view.
    drag(500, 0);
    drag(500, 0);
    // Just the page itself was requested: the drags, the refused link and the script link asked
    // for nothing. The script link does not reach onLocationChanging either.
    EXPECT_EQ(http.requests.size(), 1);
    tap("inside");
    EXPECT_THAT(events, ElementsAre("https://site.test/away", "https://site.test/ads/inside"));
    EXPECT_TRUE(http.answer("/ads/inside", "<p>arrived"));
    EXPECT_THAT(visibleTexts(runtime), ElementsAre("arrived"));
}

TEST_F(WebViewTest, WhatCannotBeShownIsAnErrorAndRubbishIsHarmless) {
    view->loadURL("file:///etc/passwd");
    EXPECT_THAT(events, IsEmpty());
    // A refused address is reported on a later frame, not from within loadURL, so the caller is
    // not called back before the call returns.
    frames(1);
    EXPECT_THAT(http.requests, IsEmpty());
    view->loadURL(kAddress);
    http.fail(kAddress, 500);
    // 60,000 characters make 12,000 nested elements, which is an error. The first 2,000
    // characters, 400 elements, must load below.
    std::string nested;
    while (nested.size() < 60'000) nested += "<div>";
    load(nested);
    EXPECT_THAT(events, ElementsAre("error", "error", "error"));

    // The length of 10 is given because the bytes contain a zero, at which a plain C string would
    // end.
    for (const std::string& rubbish :
         {std::string(), std::string("\xFF\xFE<\0<title", 10), nested.substr(0, 2000),
          std::string("<style>html { display: none }</style>"), std::string("<table><td><ol><li><img><a>x")}) {
        events.clear();
        load(rubbish);
        tap(Point{20, 0});
        EXPECT_THAT(events, ElementsAre("complete"));
    }
}

TEST(Links, AreResolvedAgainstTheirPage) {
    // The colon in "b?t=1:2" follows a question mark and so ends no scheme, a link with two
    // slashes borrows just the scheme, and "#top" is the page itself without the fragment.
    for (const auto& [link, target] : {std::pair{"b?t=1:2", "https://site.test/ads/b?t=1:2"},
                                       {"?b=2", "https://site.test/ads/page.php?b=2"},
                                       {"//other.test/", "https://other.test/"},
                                       {"#top", kAddress},
                                       {"mailto:a@b", "mailto:a@b"}}) {
        EXPECT_EQ(Url::resolve(kAddress, link), target);
    }
}

}  // namespace

}  // namespace kuorimo::test

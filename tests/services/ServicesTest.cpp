/*
 * Checks the services that talk to the world outside the game: sharing, web pages, analytics
 * events, push tokens, local notifications and ad attribution. Each test builds a service on a
 * PhoneRig, moves the frames or the clock, answers or refuses the web requests itself, and then
 * looks at the request addresses, the phone's journal or the saved values. What has to outlive one
 * service object is in the save object or the store, so several tests build a service again on the
 * same rig to play a later launch.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "services/MyShare.h"
#include "services/SysUtil.h"
#include "services/analytics/MyAnalytics.h"
#include "services/attribution/MyTenjin.h"
#include "services/attribution/MyTenjinConversionMap.h"
#include "services/notifications/MyNotifications.h"
#include "services/notifications/MyPushNotifications.h"
#include "support/PhoneRig.h"
#include "support/RecordingExtensions.h"

namespace kuorimo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture is itself a PhoneRig, so tests reach core, so, http and phone by their bare names,
// and each test gets a fresh rig.
struct Services : testing::Test, PhoneRig {
    // Reads through a OneSQL of its own, so the answer does not depend on an object that the
    // service under test holds.
    std::string saved(const std::string& key) { return OneSQL(core).getLocal("kuo").get(key).toText(); }
    /// Starts the push service as a launch does, and answers the address of its upload, if it makes one.
    std::string launchPush(bool serverAccepts) {
        // Earlier requests are thrown away first, so an empty list at the end means that this
        // launch uploaded nothing. The push service is local to the call; only so and the phone
        // carry over to the next launch.
        http = {};
        MyPushNotifications push(core, so);
        push.registerDevice([] {});
        frames(2);
        serverAccepts ? http.answer("firebase_token", "ok") : http.fail("firebase_token", 500);
        return http.requests.empty() ? "" : http.requests.back().url;
    }
};

TEST_F(Services, TheGameIsSuspendedOnlyWhileTheShareSheetIsOpen) {
    MyShare share(core);
    for (const char* button : {"allow", "deny"}) {
        share.shareStrImage("こんばんは", nullptr);
        EXPECT_TRUE(state.chudanFlg);
        EXPECT_THAT(visibleTexts(runtime), Contains("こんばんは"));
        tap(button);
        EXPECT_FALSE(state.chudanFlg);
    }
    // A sheet that is refused never opens, so there would be no button to lift the suspension; the
    // flag has to be false straight after the call.
    phone.outcomes.shareSheetRefused = true;
    share.shareStrImage("こんばんは", nullptr);
    EXPECT_FALSE(state.chudanFlg);
}

TEST_F(Services, OutsidePagesShareTextsAndEventNamesAreBuiltFromTheAppsConstants) {
    // These values go into the expected addresses below: the privacy pages use webSite, the other
    // pages use apiHost, and vNo and zk_user_id end up in the query of the contact page.
    servers.apiHost = "api.test";
    servers.webSite = "web.test";
    state.vNo = "1.0.0";
    so.data["zk_user_id"] = "abcDEF";
    MyShare share(core);
    MyAnalytics analytics(core, so);
    const SysUtil sys(core, so, share, analytics);
    sys.openPrivacyPolicy();
    sys.openPrivacyPolicy("en");
    sys.openReview();
    sys.openLineFriend();
    sys.openContact();
    EXPECT_THAT(
        browser.opened,
        ElementsAre("https://web.test/app_p/privacy.html", "https://web.test/app_p/privacy_en.html",
                    "https://api.test/api_v1/review.php?app_id=159", "https://api.test/zk-friend?159-banner",
                    testing::AllOf(testing::StartsWith("https://api.test/api_v1/toiawase.php?app_name=%E3%82%BD"),
                                   HasSubstr("&app_ver=1.0.0&zk_user_id=abcDEF"))));

    // An empty text leaves its whole line out, while a given one stands between the title and the
    // link. openShare() puts the link first instead.
    EXPECT_EQ(sys.shareCardText(""), "ソルベイユ - クオリモ\nアプリ→https://api.test/zk-kuo\n");
    EXPECT_EQ(sys.shareCardText("怪"), "ソルベイユ - クオリモ\n怪\nアプリ→https://api.test/zk-kuo\n");
    sys.openShare("怪", nullptr);
    EXPECT_THAT(visibleTexts(runtime), Contains(HasSubstr("アプリ→http://api.test/zk-kuo\n怪")));
    tap("allow");

    // A number is padded to three digits and joined with a hyphen, so 7 gives "UnlockStage-007";
    // nullopt leaves the name as it is.
    sys.sendEventUnique("UnlockStage", 7);
    sys.sendEventUnique("ChapterClear-012", 3);
    sys.sendEventUnique("useHintReward", std::nullopt);
    for (const char* name : {"UnlockStage-007", "ChapterClear-012-003", "useHintReward"}) {
        frames(3);
        EXPECT_TRUE(http.answer(std::string("prefix=") + name, "ok")) << name;
    }
}

TEST_F(Services, EventsGoOutInOrderAndASentOneLeavesTheSavedQueue) {
    // The restored queue holds a name with "&" and "=", which is dropped. Of the new events,
    // "RV_Hint" is stored as "RV-Hint" and the one with a space is not stored at all.
    so.data["System.SendWaitingEvents"] = "#F001B,bad&name=1,*once,*once";
    MyAnalytics analytics(core, so);
    analytics.sendEvent("RV_Hint");
    analytics.sendEvent("no spaces");
    frames(2);
    analytics.onDeactivate();
    EXPECT_EQ(saved("System.SendWaitingEvents"), "#F001B,*once,*once,RV-Hint");
    analytics.onActivate();

    // An event that the server refuses has had its answer too; one whose server is in trouble waits to go again.
    for (const auto& [sent, status, left] : {std::tuple{"Stage-First-001-Begin", 200, "*once,*once,RV-Hint"},
                                             {"once", 500, "*once,*once,RV-Hint"},
                                             {"once", 400, "*once,RV-Hint"},
                                             {"RV-Hint", 200, ""}}) {
        frames(3);
        const auto piece = std::string("prefix=") + sent;
        ASSERT_TRUE(status == 200 ? http.answer(piece, "ok") : http.fail(piece, status)) << sent;
        // After a 500 the event keeps its place, and the clock must move on before the same event
        // is sent again.
        if (status == 500) pass(30'000);
        EXPECT_EQ(saved("System.SendWaitingEvents"), left);
    }
}

TEST(Analytics, AnEventCarriesTheInstallDayOnlyOnceAnInstallWasReported) {
    for (const auto& [device, os] : {std::pair{"iphone", "1"}, {"android", "2"}}) {
        PhoneRig rig(device);
        MyAnalytics analytics(rig.core, rig.so);
        analytics.sendEvent("Before");
        // The first event is sent and answered before the install values are set, so its address
        // cannot pick them up.
        rig.frames(2);
        rig.http.answer("prefix=Before", "ok");
        rig.so.data["install"] = 1;
        rig.so.data["install_date_label"] = "2026-12-29";
        analytics.sendEvent("After");
        rig.frames(2);
        ASSERT_EQ(rig.http.requests.size(), 2);
        const auto query = [&](size_t index) {
            const auto& url = rig.http.requests[index].url;
            // The address is cut before "&rnd=", so that the random part does not enter the
            // comparison.
            return url.substr(0, url.find("&rnd="));
        };
        const auto head = fmt::format(
            "https://api.kuorimo.invalid/api_v1/send_event_ver2.php?app_id=159&os={}&v_no=1.0.0"
            "&event_user_kubun=0",
            os);
        EXPECT_EQ(query(0), head + "&prefix=Before");
        EXPECT_EQ(query(1), head + "&install_date=2026-12-29&prefix=After");
    }
}

TEST(Attribution, AndroidKeepsTheRevenueButNoConversionValue) {
    PhoneRig rig("android");
    MyTenjin tenjin(rig.core, rig.so);
    tenjin.updatePostbackConversionValue(true);
    tenjin.addAdRevenue(0.5);
    // The total is stored on android as well, but neither the call with true nor the new revenue
    // writes a fine or coarse value.
    EXPECT_EQ(rig.so.get("System.Tenjin.AdRevenue").toNumber(), 0.5);
    EXPECT_TRUE(rig.so.get("System.Tenjin.ConversionValue").isNull());
    EXPECT_TRUE(rig.so.get("System.Tenjin.CoarseValue").isNull());
}

TEST_F(Services, APushTokenIsUploadedUntilAcceptedAndThenWeekly) {
    constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
    phone.remember("token", "a&b=c d");
    // The token is percent-encoded, so its own "&" and "=" cannot be taken for separators of the
    // query.
    EXPECT_THAT(launchPush(true), HasSubstr("os=ios&env=production&token=a%26b%3Dc%20d&rnd="));
    EXPECT_EQ(launchPush(true), "");

    phone.remember("token", "changed");
    // The refused upload names the last accepted token as old_token. As it was not accepted, the
    // next launch sends the new token again, although it has not changed since.
    EXPECT_THAT(launchPush(false), HasSubstr("token=changed&old_token=a%26b"));
    EXPECT_THAT(launchPush(true), HasSubstr("token=changed"));

    // The limit is inclusive: 6 days after the last upload nothing is sent, at exactly 7 days it
    // is. A saved time that is not a number counts as due.
    for (const auto& [sentAt, due] : {std::pair<SaveValue, bool>{clock.epochMs() - 6 * kDayMs, false},
                                      {clock.epochMs() - 7 * kDayMs, true},
                                      {"yesterday", true}}) {
        so.data["System.FCMTokenSentAt"] = sentAt;
        EXPECT_EQ(!launchPush(true).empty(), due) << sentAt.toText();
    }
}

TEST_F(Services, ALocalNotificationNeedsPermissionAndSoundParameters) {
    MyAnalytics analytics(core, so);
    MyNotifications notifications(core, analytics);
    notifications.initialize();
    // Clearing the journal after initialize() leaves just the reservations to compare. "unasked"
    // comes before the permission and "overdue" has a delay of 0, so neither is passed on.
    phone.journal.clear();
    notifications.reserveNotification("unasked", "text", 60);
    phone.remember("push", "allowed");
    notifications.reserveNotification("overdue", "text", 0);
    notifications.reserveNotification("sound", "text", 60);
    EXPECT_THAT(phone.journal, ElementsAre("notification in 60 s: sound"));
}

TEST_F(Services, AttributionNeedsTheServersSwitchAndADecision) {
    // Only the reply "1" starts attribution, and not before a decision is made. The journal is
    // never cleared, so the exact list below also proves that the first two replies added nothing.
    for (const auto& [reply, starts] : {std::pair{"0", false}, {"", false}, {"1", true}}) {
        MyTenjin tenjin(core, so);
        http.answer("get_tenjin_stat.php", reply);
        EXPECT_THAT(phone.journal, IsEmpty());
        tenjin.setOptInOut(false);
        EXPECT_EQ(!phone.journal.empty(), starts) << reply;
    }
    EXPECT_THAT(phone.journal, ElementsAre("ZKRTenjinSetup", "ZKRTenjinOptOut", "ZKRTenjinConnect",
                                           "ZKRTenjinUpdatePostbackConversionValue 1 low"));
}

TEST_F(Services, AFailedAttributionSetUpIsMadeAgainWithTheRetry) {
    RecordingExtensions extensions;
    extensions.failsOnce = "ZKRTenjinSetup";
    platform.phone.extensions = &extensions;
    MyTenjin tenjin(core, so);
    // Here the decision comes before the server's reply, the reverse of the test above; both
    // orders must lead to a start.
    tenjin.setOptInOut(true);
    http.answer("get_tenjin_stat.php", "1");
    // After the failed setup the service asks the server again, so a second reply is needed before
    // the setup is repeated and the connect follows.
    pass(11000);
    http.answer("get_tenjin_stat.php", "1");
    EXPECT_THAT(extensions.names(), ElementsAre("ZKRTenjinSetup", "ZKRTenjinSetup", "ZKRTenjinConnect",
                                                "ZKRTenjinUpdatePostbackConversionValue"));
}

TEST_F(Services, RevenueThatIsNoNumberIsDroppedAndSuchATotalReadsAsZero) {
    so.data["System.Tenjin.AdRevenue"] = "NaN";
    MyTenjin tenjin(core, so);
    // The unreadable total counts as 0, so 0.3 is the new total. NaN and infinity are then
    // ignored; adding either would spoil the total for good. 0.3 is also where "medium" begins.
    for (const double dollars : {0.3, double{NAN}, double{INFINITY}}) tenjin.addAdRevenue(dollars);
    EXPECT_EQ(saved("System.Tenjin.AdRevenue"), "0.3");
    EXPECT_EQ(saved("System.Tenjin.CoarseValue"), "medium");
}

TEST(Attribution, RevenueMapsToConversionValues) {
    // The rows sit on both sides of a limit: 0.2999 gives 25 and "low", 0.30 gives 26 and
    // "medium".
    for (const auto& [dollars, fine, coarse] : {std::tuple{0.015, 1, "low"},
                                                {0.2999, 25, "low"},
                                                {0.30, 26, "medium"},
                                                {0.70, 56, "high"},
                                                {9.0, 63, "high"}}) {
        EXPECT_EQ(MyTenjinConversionMap::ConvertLtvToConversionValue(dollars), fine) << dollars;
        EXPECT_EQ(MyTenjinConversionMap::ConvertLtvToCoarseValue(dollars), coarse) << dollars;
    }
}

}  // namespace

}  // namespace kuorimo::test

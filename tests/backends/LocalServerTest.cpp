/*
 * Checks the gateway that answers the game's requests locally, and the desk that passes a save
 * from one player's device to another. The gateway tests use a fake network and a recording
 * browser, so anything let through shows up there. The desk test posts form fields to named
 * scripts and follows a save from its key to its end.
 */
#include <gmock/gmock.h>

#include "backends/local_server/Gateway.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Fields = TransferDesk::Fields;

HttpResponse fetch(Http& http, const std::string& url) {
    std::optional<HttpResponse> reply;
    const auto call = http.send({url}, [&](const HttpResponse& response) { reply = response; });
    // Callers may count on send returning before the answer comes, so an early answer counts as a
    // failure.
    EXPECT_FALSE(reply) << "answered inside the call";
    while (http.isBusy()) http.poll();
    // Without an answer the status is 0, which matches none of the expected ones.
    return reply.value_or(HttpResponse{0, "", "unanswered"});
}

TEST(Gateway, WithNoHostSetEveryPathIsAnsweredAndNothingLeaves) {
    FakeHttp network;
    RecordingBrowser browser;
    Gateway gateway({}, gamePackage() / "pages", network, browser);
    for (const char* path :
         {"/install/kuo_install.php", "/api_v1/get_shinsei.php", "/api_v1/send_event_ver2.php",
          "/api/v1/firebase_token", "/tenjin/get_tenjin_stat.php", "/ikou_ver2/get_savekey.php", "/prof/index_ver3.php",
          "/api_v1/review.php", "/zk-friend?159-banner", "/zk-kuo", "/app_p/privacy.html", "/app_p/privacy_en.html"}) {
        EXPECT_EQ(fetch(gateway, Url::https("api.kuorimo.invalid", path)).status, 200) << path;
    }
    // An unknown script, a path that climbs out of the pages folder and the bare root are all
    // answered with 404.
    for (const char* path : {"/app_cm/300x250_disp_ver2.php", "/pages/../application.xml", "/"}) {
        EXPECT_EQ(fetch(gateway, Url::https("api.kuorimo.invalid", path)).status, 404) << path;
    }
    EXPECT_EQ(fetch(gateway, "https://api.kuorimo.invalid/api_v1/get_max.php").body,
              "max_re_ios=rewarded-ios&max_re_and=rewarded-and");

    // An address outside the game's own host is refused here, and neither the network nor the
    // browser gets to see it.
    EXPECT_FALSE(fetch(gateway, "https://example.com/zk-kuo").ok());
    gateway.open("https://example.com/");
    EXPECT_THAT(network.requests, IsEmpty());
    EXPECT_THAT(browser.opened, IsEmpty());
}

TEST(Gateway, WithAHostSetOnlyRealWebAddressesLeave) {
    FakeHttp network;
    RecordingBrowser browser;
    ServerSettings servers;
    servers.apiHost = "example.com";
    Gateway gateway(servers, gamePackage() / "pages", network, browser);
    // Only the first address may leave: the second has a host under .invalid, which never exists
    // on the web, and the third is a local file.
    for (const char* url : {"https://example.com/a", "https://push.kuorimo.invalid/", "file:///etc/passwd"}) {
        fetch(gateway, url);
        gateway.open(url);
    }
    EXPECT_THAT(network.requests, SizeIs(1));
    EXPECT_THAT(browser.opened, ElementsAre("https://example.com/a"));
}

TEST(TransferDesk, ASaveIsHandedOutOnlyForItsOwnKeyAndPasswordUntilItIsWithdrawnOrTaken) {
    TransferDesk desk;
    const auto post = [&](const char* script, const Fields& fields) {
        const auto reply = desk.answer(script, fields);
        // The reply is turned into Fields so that it can be compared as a whole and sent back as
        // the next request.
        return Fields(reply.begin(), reply.end());
    };
    const Fields refused{{"res_stat", "ng"}};
    // A save ends by withdrawal or by being taken. Both close it to further fetching, but only
    // after save_comp.php does a later save_can.php still succeed.
    for (const char* ending : {"save_can.php", "save_comp.php"}) {
        auto mine = post("get_savekey.php", {}), other = post("get_savekey.php", {});
        EXPECT_NE(mine["savekey"], other["savekey"]);
        // A key alone gives nothing until a save has been uploaded under it.
        EXPECT_EQ(post("save_get.php", mine), refused);
        auto upload = mine;
        upload["jsonStr"] = "c2F2ZQ==";
        post("save_json.php", upload);

        // In turn: no fields, the key without a password, the key with a wrong password, and a
        // valid pair that belongs to another save.
        for (const Fields& wrong :
             {Fields{}, {{"savekey", mine["savekey"]}}, {{"savekey", mine["savekey"]}, {"rand_id", "0000"}}, other}) {
            EXPECT_EQ(post("save_get.php", wrong), refused);
        }
        EXPECT_EQ(post("save_get.php", mine)["jsonStr"], "c2F2ZQ==");
        // The check wants the save's content as well as the key and password, so the same fields
        // pass once jsonStr is among them.
        EXPECT_EQ(post("save_check.php", mine), refused);
        EXPECT_NE(post("save_check.php", upload), refused);
        EXPECT_NE(post(ending, mine), refused);
        EXPECT_EQ(post("save_get.php", mine), refused);
        // A sender whose save has been taken must still be able to withdraw it.
        EXPECT_EQ(post("save_can.php", mine) != refused, ending == std::string("save_comp.php"));
    }
}

}  // namespace

}  // namespace kuorimo::test

/*
 * These tests pin down the exact results of the text, address, encoding, log, device and request
 * helpers. Most are plain calls with an input and its expected output, where the odd inputs mark
 * the edges of the rules. The request test differs: a fake network and clock take one helper
 * through failure, time-out, answer and abort, so the order of its steps matters.
 */
#include <gmock/gmock.h>

#include "core/ApiHelper.h"
#include "core/Base64.h"
#include "core/BaseClass.h"
#include "core/Str.h"
#include "core/Url.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;

TEST(Str, TheThreeTrimsDiffer) {
    // A bare pair of breaks vanishes and joins its lines, a single break stays, and a pair parted
    // by a space shrinks to one. Full-width spaces at the ends go too.
    for (const auto& [text, trimmed] : std::vector<std::pair<std::string, std::string>>{{"|x|", "x"},
                                                                                        {"abc\n\ndef", "abcdef"},
                                                                                        {"abc\ndef", "abc\ndef"},
                                                                                        {"abc\n \ndef", "abc\ndef"},
                                                                                        {"　a b \n", "a b"}}) {
        EXPECT_EQ(Str::trim(text), trimmed);
    }
    // The flag also removes spaces and bars inside the text.
    EXPECT_EQ(Str::trim("a b|c", true), "abc");
    // Tabs survive at both ends here, while spaces, full-width ones included, and breaks are cut.
    EXPECT_EQ(Str::trimLineBreaks("　\n\ta\t \r"), "\ta\t");
    // This trim also leaves the full-width space, so the three cannot stand in for one another.
    EXPECT_EQ(Utility::trim(" 　a\t\n"), "　a\t");
}

TEST(Str, LinesNumbersAndTables) {
    EXPECT_EQ(Str::normalizeCRLF("a\r\nb\rc\n\rd"), "a\nb\nc\nd");
    EXPECT_EQ(Str::zeroPadding(7, 3) + Str::zeroPadding(1234, 3), "0071234");
    EXPECT_EQ(Str::numberFormat(999) + " " + Str::numberFormat(50000000), "999 50,000,000");
    // Rows and columns count from 1, so row 0 is empty and each later row starts with an empty
    // cell. A blank line still takes up a row, which keeps row numbers equal to line numbers.
    EXPECT_EQ(Utility::getStringToArrayArray("a\tb\n\n\tc\t", '\t'),
              (Utility::Table{{}, {"", "a", "b"}, {"", ""}, {"", "", "c", ""}}));
}

TEST(Log, LinesNameTheirObjectAndDebugLinesNeedTheSwitch) {
    struct Service : BaseClass {
        using BaseClass::BaseClass;
        void say() const {
            logDebug("quiet()");
            logWarning("x @ y");
            logError("z");
        }
    };
    testing::internal::CaptureStderr();
    // Without the second argument the debug line is dropped, while warnings and errors are written
    // either way.
    Service("AdManager").say();
    Service("MyTenjin", true).say();
    Log::logInfo("Main", "appStartCallback()");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[AdManager] <WARNING> x @ y\n[AdManager] <ERROR> z\n"
              "[MyTenjin] quiet()\n[MyTenjin] <WARNING> x @ y\n[MyTenjin] <ERROR> z\n[Main] appStartCallback()\n");
}

TEST(Url, EncodesDecodesAndFindsTheRealHost) {
    // The `&` and `=` inside the value must be escaped, or they would split it into further
    // fields.
    EXPECT_EQ(Url::https("h", "/p", {{"a", "x&y=あ"}}), "https://h/p?a=x%26y%3D%E3%81%82");
    // The empty field before the first `&` is skipped. A bare plus means a space, and an escaped
    // one stays a plus.
    EXPECT_EQ(Url::decodeForm("&a=1+%2B&b=").value().at("a"), "1 +");
    for (const char* broken : {"a", "a=%", "a=%4", "a=%zz"}) EXPECT_FALSE(Url::decodeForm(broken)) << broken;
    // What stands before the `@` is user information, so neither it nor the query may pass for the
    // host.
    EXPECT_EQ(Url::parse("https://tracker@evil.example/x?tracker").value().host, "evil.example");
    EXPECT_FALSE(Url::parse("file:///etc/passwd"));
}

TEST(Base64, RoundTripsAndRefusesRubbish) {
    // The literal is split because `a` and `b` are hex digits and would otherwise be read as part
    // of the escape before them.
    EXPECT_EQ(Base64::encode("\xff\xfe"
                             "ab"),
              "//5hYg==");
    // Lengths from 0 to 3 cover each amount of padding.
    for (const std::string bytes : {"", "a", "ab", "abc", "\x80\xff"})
        EXPECT_EQ(Base64::decode(Base64::encode(bytes)), bytes);
    for (const char* broken : {"abc", "ab!d", "a===", "=abc"}) EXPECT_FALSE(Base64::decode(broken)) << broken;
}

TEST(Device, ReadsModelAndPlatform) {
    const Device phone({"iPhone OS 17.1 iPhone15,2", "x iOS"}), pad({"iPadOS 17.1 iPad13,18", "x iOS"}),
        other({"Linux", "x"});
    EXPECT_EQ(phone.hardware + " " + phone.osVersion, "iphone_14_pro 17.1");
    EXPECT_TRUE(phone.hasNotch && phone.hasDynamicIsland && !phone.isIpad);
    EXPECT_EQ(pad.hardware + " " + pad.osVersion, "ipad_10th 17.1");
    EXPECT_TRUE(pad.isIpad && !pad.hasNotch);
    EXPECT_STREQ(other.osName(), "other");
    EXPECT_EQ(Device({"Linux", "Android", 1280, 2600, {0, 0, 1280, 2400}}).display.adjustTop, 40);
}

TEST(Device, MeasuresTallAndWideScreens) {
    // The tall screen fits by width: 1125 / 640 is 1.7578125, and 2436 divided by that gives 1385,
    // held to 1270. The wide one fits by height: 2048 / 1120 is about 1.829, and 1536 divided by
    // that gives 840.
    const auto tall = measureDisplay({"", "iOS", 1125, 2436}), wide = measureDisplay({"", "iOS", 1536, 2048});
    EXPECT_THAT((std::array{tall.displayWidth, tall.displayHeight, tall.originalDisplayHeight, wide.displayWidth}),
                ElementsAre(640, 1270, 1385, 840));
    EXPECT_EQ(tall.screenScale, 1.7578125);
}

TEST(ApiHelper, RetriesAfterFailuresAndTimeOutsUntilAnsweredOrAborted) {
    Rig rig;
    ApiHelper api(rig.core);
    std::vector<std::string> log;
    api.successHandler = [&](const std::string& reply) { log.push_back(reply); };
    api.errorHandler = [&](const std::string& what, int status, int count) {
        log.push_back(what + " " + std::to_string(status) + " " + std::to_string(count));
        if (status == 404) api.abortRequest();
    };
    api.setUrl("https://h/p?a=1", true, 10, 5);
    api.sendRequest();
    rig.http.fail("?a=1&rnd=", 500);
    // The failure is retried after 5 seconds and that request times out 10 seconds later, so
    // 15,001 ms lies just past the time-out. The next retry needs another 5 seconds.
    rig.pass(15'001);
    EXPECT_FALSE(rig.http.answer("/p", "too late"));
    rig.pass(5'000);
    rig.http.answer("/p", "done");
    api.sendRequest();
    rig.http.fail("/p", 404);
    // Aborting inside the error handler must also cancel the retry, however long one waits.
    rig.pass(60'000);
    EXPECT_THAT(log, ElementsAre("IOError: failed 500 0", "Timeout. -1 1", "done", "IOError: failed 404 0"));
    // The first request, its two retries and the second send make four.
    EXPECT_EQ(rig.http.requests.size(), 4);
}

}  // namespace

}  // namespace kuorimo::test

/*
 * Drives the consent and permission prompts of a simulated phone and checks which questions
 * appear, in which order and what is left afterwards. Chain wires the push, tracking and consent
 * services into one opt-in, with the PhoneRig supplying the screen, the clock, the web requests
 * and the failures to inject. Most tests put a failure or a device into the rig, build a Chain and
 * tap through its prompts. An injected refresh failure must be in place before the Chain is built,
 * because its constructor already runs the consent setup. The last tests use the tracking service
 * and the consent bridge alone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "services/consent/MyOptIn.h"
#include "support/PhoneRig.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// The opt-in chain of one run of the game.
struct Chain {
    explicit Chain(PhoneRig& rig) : rig(rig) {
        optIn.setupUMP();
        rig.frames(3);
    }
    /// Starts it, gives every prompt the same answer, and lists the questions put.
    Names answerAll(const std::string& button) {
        optIn.call();
        Names asked;
        // The questions are noted before the tap, while their prompt is still up. Three frames
        // pass after each tap so that the next prompt can appear; the loop ends when the button is
        // no longer shown.
        for (rig.frames(3); rig.shows(button); rig.frames(3)) {
            for (const char* question : {"push", "tracking", "consent"}) {
                if (rig.shows(question)) asked.push_back(question);
            }
            rig.tap(button);
        }
        return asked;
    }

    // Members are built in this order, and optIn takes the three services above it, so it has to
    // stay last.
    PhoneRig& rig;
    MyPushNotifications push{rig.core, rig.so};
    MyIDFA idfa{rig.core};
    MyUMP ump{rig.core};
    MyOptIn optIn{rig.core, push, idfa, ump, [] {}};
};

TEST(OptIn, EachPhoneAsksItsQuestionsInOrderAndOnlyOnce) {
    // Denying tracking on the iphone also ends the questions, so "consent" is absent there. The
    // android rows have no tracking question, and denying push does not hold back consent.
    const struct {
        const char *device, *button;
        Names questions;
    } cases[] = {{"iphone", "allow", {"push", "tracking", "consent"}},
                 {"iphone", "deny", {"push", "tracking"}},
                 {"android", "allow", {"push", "consent"}},
                 {"android", "deny", {"push", "consent"}}};
    for (const auto& [device, button, questions] : cases) {
        SCOPED_TRACE(std::string(device) + " " + button);
        PhoneRig rig(device);
        {
            // The block ends the first chain before the second launch is set up, so the two never
            // run together on one rig.
            Chain first(rig);
            EXPECT_FALSE(rig.shows("allow"));
            EXPECT_FALSE(first.ump.canRequestAds());
            EXPECT_EQ(first.answerAll(button), questions);
            EXPECT_TRUE(first.optIn.optInCompleted());
            EXPECT_TRUE(first.ump.canRequestAds());
        }
        // The new phone gets the same files and facts, which is how the answers of the first run
        // reach the second. It must be put into the platform before the second Chain is built.
        SimulatedPhone nextDay(rig.runtime, rig.files, rig.facts);
        rig.platform.phone = nextDay.services();
        Chain second(rig);
        EXPECT_THAT(second.answerAll(button), IsEmpty());
        EXPECT_TRUE(second.optIn.optInCompleted());
    }
}

TEST(OptIn, AMalformedFailureAtAnyStepStillEndsTheChain) {
    // Each step is a pointer to a member of the outcomes, so one body injects the same bad text at
    // three different points.
    for (const auto step :
         {&PhoneOutcomes::consentRefreshError, &PhoneOutcomes::consentLoadError, &PhoneOutcomes::consentFormError}) {
        for (const char* level : {"{not json", "[]", R"({"error_code": 1, "message": 7})"}) {
            PhoneRig rig;
            rig.phone.outcomes.*step = level;
            Chain chain(rig);
            EXPECT_THAT(chain.answerAll("allow"), ElementsAre("push", "tracking"));
            EXPECT_TRUE(chain.optIn.optInCompleted()) << level;
            // Valid JSON is not enough: the third text has error code 1, but its message is a
            // number, and the result is still -1.
            EXPECT_EQ(readFormError(level, false, rig.device).originalErrorCode, -1);
        }
    }
}

TEST(OptIn, OnlyANetworkFailureOfTheRefreshIsRetried) {
    for (const auto& [device, code, retried] :
         {std::tuple{"iphone", 3, true}, {"iphone", 2, false}, {"android", 2, true}, {"android", 3, false}}) {
        PhoneRig rig(device);
        rig.phone.outcomes.consentRefreshError = R"({"error_code": )" + std::to_string(code) + "}";
        Chain chain(rig);
        // The first refresh has already failed inside the Chain constructor. With the failure
        // withdrawn, a second attempt would succeed, so isConsentRequired() turns true only where
        // a retry was made.
        rig.phone.outcomes.consentRefreshError.reset();
        rig.pass(1100);
        EXPECT_EQ(chain.ump.isConsentRequired(), retried) << device << code;
    }
}

TEST(OptIn, AQuestionThatFallsDueWhileTheGameIsAwayWaitsForItsReturn) {
    PhoneRig rig;
    rig.phone.outcomes.identifierFails = rig.phone.outcomes.pushRegistrationFails = true;
    Chain chain(rig);
    chain.optIn.call();
    chain.optIn.onDeactivate();
    // Push is answered while the game is inactive, so the tracking question falls due but must not
    // show until onActivate(). The later answerAll() calls call() again, yet push is not asked
    // twice.
    rig.tap("allow");
    EXPECT_FALSE(rig.shows("tracking"));
    chain.optIn.onActivate();
    EXPECT_THAT(chain.answerAll("allow"), ElementsAre("tracking", "consent"));
    // Both permissions were allowed, but the identifier and the push registration were made to
    // fail, so there is no identifier and no upload request.
    EXPECT_EQ(chain.idfa.idfa(), std::nullopt);
    EXPECT_THAT(rig.http.requests, IsEmpty());
}

TEST(Tracking, ASecondFetchTakesOverTheCallerOfTheOneUnderWay) {
    PhoneRig rig;
    MyIDFA idfa(rig.core);
    int first = 0, second = 0;
    idfa.getIDFA([&] { ++first; });
    idfa.getIDFA([&] { ++second; });
    rig.pass(200);
    // One number checks both counters: 0 + 1 * 10 is 10, so the first callback never ran and the
    // second ran once.
    EXPECT_EQ(first + second * 10, 10);
    EXPECT_TRUE(idfa.idfa());
    rig.phone.outcomes.identifierFails = true;
    // A failing fetch still calls its caller back, and it clears the identifier that the earlier
    // fetch had stored.
    idfa.getIDFA([&] { ++first; });
    rig.pass(200);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(idfa.idfa(), std::nullopt);
}

TEST(ConsentBridge, StatusEventsAreRoutedByTheirStepAndReadWithThePhonesCodes) {
    const struct {
        const char *device, *code, *level, *heard;
    } cases[] = {{"android", "consent_info_update_failure", R"({"error_code": 2, "message": "offline"})",
                  "refresh 2 internet_error offline"},
                 {"iphone", "consent_info_update_failure", R"({"error_code": 3})", "refresh 3 network "},
                 {"iphone", "consent_form_load_failure", R"({"error_code": 8})", "load 8 timeout "},
                 {"android", "consent_form_load_success", "", "load"},
                 {"iphone", "consent_form_dismissed", "", "dismissed"},
                 {"android", "consent_form_dismissed", "{bad", "dismissed -1  Malformed status event."},
                 {"iphone", "consent_info_update_pending", "", ""},
                 {"iphone", "consent_form_load_pending", "", ""},
                 {"iphone", "something_else", "", ""}};
    for (const auto& [device, code, level, heard] : cases) {
        PhoneRig rig(device);
        UMP bridge(rig.core);
        std::string said;
        const Owner listener;
        for (const auto& [signal, step] : {std::pair{&bridge.consentInfoUpdated, "refresh"},
                                           {&bridge.consentFormLoaded, "load"},
                                           {&bridge.consentFormDismissed, "dismissed"}}) {
            // The step is captured by value because the listener runs after this loop has ended;
            // said is shared by the three listeners, so it shows which signal fired.
            signal->connect(listener, [&said, step](const std::optional<FormError>& error) {
                // Without an error only the step is written. With one, an empty message leaves a
                // trailing space, as in "refresh 3 network ".
                said =
                    error ? fmt::format("{} {} {} {}", step, error->originalErrorCode, error->errorCode, error->message)
                          : step;
            });
        }
        // For pending and unknown codes no listener runs, and said stays empty.
        bridge.onStatusEventHandler(code, level);
        EXPECT_EQ(said, heard) << device << " " << code;
    }
}

}  // namespace

}  // namespace kuorimo::test

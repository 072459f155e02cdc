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
        for (rig.frames(3); rig.shows(button); rig.frames(3)) {
            for (const char* question : {"push", "tracking", "consent"}) {
                if (rig.shows(question)) asked.push_back(question);
            }
            rig.tap(button);
        }
        return asked;
    }

    PhoneRig& rig;
    MyPushNotifications push{rig.core, rig.so};
    MyIDFA idfa{rig.core};
    MyUMP ump{rig.core};
    MyOptIn optIn{rig.core, push, idfa, ump, [] {}};
};

TEST(OptIn, EachPhoneAsksItsQuestionsInOrderAndOnlyOnce) {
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
            Chain first(rig);
            EXPECT_FALSE(rig.shows("allow"));
            EXPECT_FALSE(first.ump.canRequestAds());
            EXPECT_EQ(first.answerAll(button), questions);
            EXPECT_TRUE(first.optIn.optInCompleted());
            EXPECT_TRUE(first.ump.canRequestAds());
        }
        SimulatedPhone nextDay(rig.runtime, rig.files, rig.facts);
        rig.platform.phone = nextDay.services();
        Chain second(rig);
        EXPECT_THAT(second.answerAll(button), IsEmpty());
        EXPECT_TRUE(second.optIn.optInCompleted());
    }
}

TEST(OptIn, AMalformedFailureAtAnyStepStillEndsTheChain) {
    for (const auto step :
         {&PhoneOutcomes::consentRefreshError, &PhoneOutcomes::consentLoadError, &PhoneOutcomes::consentFormError}) {
        for (const char* level : {"{not json", "[]", R"({"error_code": 1, "message": 7})"}) {
            PhoneRig rig;
            rig.phone.outcomes.*step = level;
            Chain chain(rig);
            EXPECT_THAT(chain.answerAll("allow"), ElementsAre("push", "tracking"));
            EXPECT_TRUE(chain.optIn.optInCompleted()) << level;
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
    rig.tap("allow");
    EXPECT_FALSE(rig.shows("tracking"));
    chain.optIn.onActivate();
    EXPECT_THAT(chain.answerAll("allow"), ElementsAre("tracking", "consent"));
    EXPECT_EQ(chain.idfa.idfa(), std::nullopt);
    EXPECT_THAT(rig.http.requests, IsEmpty());
}

}  // namespace

}  // namespace kuorimo::test

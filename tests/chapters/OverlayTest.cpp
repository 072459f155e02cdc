/*
 * These tests put a picture, a pair of lids and a fade on one stage and drive them through the
 * rig's clock. `playTween` and the fades take seconds while `pass` takes milliseconds, so
 * `seconds` converts. Positions and opacity are then read from the live objects between steps. The
 * picture is added first and lies beneath both covers, which the last test needs to show that taps
 * reach it.
 */
#include <gmock/gmock.h>

#include "chapters/Fader.h"
#include "chapters/MyBlink.h"
#include "runtime/Shape.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::DoubleNear;
using testing::Pair;

struct OverlayTest : testing::Test, Rig {
    std::pair<double, double> lids() const { return {blink.child("upperObj").y, blink.child("lowerObj").y}; }
    void seconds(double time) { pass(time * 1000); }

    Sprite& picture = runtime.stage().addChild(runtime.make<Sprite>(runtime));
    MyBlink& blink = runtime.stage().addChild(runtime.make<MyBlink>(runtime));
    Fader& fader = runtime.stage().addChild(runtime.make<Fader>(runtime));
};

// Half a unit of slack absorbs rounding at the sampled moments of a motion.
auto at(double upper, double lower) {
    return Pair(DoubleNear(upper, 0.5), DoubleNear(lower, 0.5));
}

TEST_F(OverlayTest, ALidMotionFirstFinishesTheOneBeforeAndKeepsWithinOpenAndClosed) {
    EXPECT_THAT(lids(), at(-1150, 1280));
    // An openness of 1.5 stops at the closed lids, and -0.2 below stops at the open ones.
    blink.playTween(1, 1.5);
    seconds(1.1);
    EXPECT_THAT(lids(), at(-150, 470));
    blink.playTween(1, -0.2);
    seconds(0.5);
    // The opening is only halfway through its second here. Starting another motion first puts the
    // lids at its end, so they stand fully open before the two-second closing begins.
    blink.playTween(2, 1);
    EXPECT_THAT(lids(), at(-1150, 1280));
    seconds(1.9);
    EXPECT_TRUE(blink.isTweening());
    seconds(0.2);
    EXPECT_FALSE(blink.isTweening());
    EXPECT_THAT(lids(), at(-150, 470));
}

TEST_F(OverlayTest, TheSecondOpeningPeepsFromClosedLidsForTwoAndAHalfSeconds) {
    blink.playTween(0.5, 0.3);
    seconds(0.2);
    blink.playBlinkOpenTweenType2();
    EXPECT_THAT(lids(), at(-150, 470));
    seconds(1.5);
    // The peep is a tenth of the whole way: 1000 / 10 takes the upper lid from -150 to -250, and
    // 810 / 10 takes the lower from 470 to 551.
    EXPECT_THAT(lids(), at(-250, 551));
    seconds(0.25);
    EXPECT_THAT(lids(), at(-150, 470));
    seconds(0.25);
    EXPECT_THAT(lids(), at(-1150, 1280));
    seconds(0.45);
    EXPECT_TRUE(blink.isTweening());
    seconds(0.1);
    EXPECT_FALSE(blink.isTweening());
}

TEST_F(OverlayTest, AFadeStartsAgainFromClearAndTapsPassThroughTheCovers) {
    fader.fadeIn(0xFF0000, 1, 0.75);
    seconds(0.5);
    EXPECT_GT(fader.alpha, 0.1);
    // The second fade neither waits for the first nor carries on from its opacity.
    fader.fadeIn(0xFFFFFF, 1, 0.75);
    EXPECT_EQ(fader.alpha, 0);
    seconds(1.1);
    EXPECT_DOUBLE_EQ(fader.alpha, 0.75);
    fader.fadeOut(1, 0);
    seconds(1.1);
    EXPECT_EQ(fader.alpha, 0);

    picture.addChild(runtime.make<Shape>(runtime)).fillRect({0, 0, 640, 1120}, 0x000000);
    int taps = 0;
    picture.clicked.connect(picture, [&] { ++taps; });
    // A length of 0 brings the cover to its end at once, so both covers are shut when the taps
    // come.
    blink.playTween(0, 1);
    fader.fadeIn(0x000000, 0, 1);
    seconds(0.1);
    EXPECT_EQ(fader.alpha, 1);
    for (const Point point : {Point{320, 100}, Point{320, 1000}}) tap(point);
    EXPECT_EQ(taps, 2);
}

}  // namespace

}  // namespace kuorimo::test

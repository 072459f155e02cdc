/*
 * These tests exercise the display runtime on a small fixture package: signals, timers, timelines,
 * pointer, tweens, text and drawing. A lantern clip is placed on the stage, the clock is moved by
 * frames or milliseconds, and the effects are read from the objects or from a shared log. The
 * log's order is often the point, as it shows which handlers ran and when. Frames last a 24th of a
 * second, which the numbers in the tests rely on.
 */
#include <gmock/gmock.h>

#include "drive/Inspect.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct RuntimeTest : testing::Test, Rig {
    RuntimeTest() : Rig("desktop", fixturePackage()) {}
    // The expected empty name stands for a point where no named object takes the tap.
    std::string targetAt(Point point) { return runtime.pointer.targetAt(point).name; }

    Clip& lantern = runtime.stage().addChild(runtime.make<Clip>(runtime, "Lantern"));
    Owner owner;
    std::vector<std::string> log;
};

TEST_F(RuntimeTest, ListenersRunByPriorityAndDieWithTheirOwner) {
    Signal<int> signal;
    auto doomed = std::make_unique<Owner>();
    Owner first;
    signal.connect(owner, [&] { log.emplace_back("plain"); });
    signal.connect(*doomed, [&] { log.emplace_back("doomed"); });
    // Priority 1 runs before the default, though it was connected last. It destroys the owner of a
    // listener still waiting in the same emission, and that listener must be passed over.
    signal.connect(
        first, [&](int n) { log.push_back(std::to_string(n)), doomed.reset(); }, 1);
    signal.emit(7);
    EXPECT_THAT(log, ElementsAre("7", "plain"));
}

TEST_F(RuntimeTest, AHandlerMayDropItsWholeSceneAndCarryOn) {
    Clip& dot = lantern.child("dot");
    runtime.timers.after(dot, 5, [&] { log.emplace_back("timer of a dead object"); });
    // Removing the lantern takes the dot with it, yet the handler reads the dot's name afterwards,
    // so the object has to last until its handler returns. The 5 ms timer falls within the same
    // frame of about 42 ms and must not fire.
    runtime.timers.after(dot, 1, [&] {
        lantern.removeFromParent();
        log.push_back(dot.name);
    });
    frames(1);
    EXPECT_THAT(log, ElementsAre("dot"));
    EXPECT_TRUE(runtime.drawList().empty());
}

TEST_F(RuntimeTest, TimelineFollowsKeysScriptsAndLabels) {
    Clip& swing = lantern.child("swing");
    EXPECT_FALSE(swing.child("flame").isShowing());
    frames(2);
    EXPECT_TRUE(swing.child("flame").isShowing());
    EXPECT_DOUBLE_EQ(swing.child("body").x, 20);  // half of the time is a quarter of the way
    frames(30);
    // Far more frames have passed than the clip used, so it must have stopped at 13 rather than
    // run on or started over.
    EXPECT_EQ(swing.currentFrame(), 13);
    EXPECT_FALSE(swing.isPlaying());
    EXPECT_FALSE(swing.child("flame").isShowing());
    swing.gotoAndStop("back");
    EXPECT_EQ(swing.currentFrame(), 7);
}

TEST_F(RuntimeTest, WhatIsMissingIsNamed) {
    // The message carries the whole path asked for, not just the part that failed.
    EXPECT_THAT([&] { lantern.child("swing.tassel"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Lantern.svg has no child \"swing.tassel\"")));
    EXPECT_THAT([&] { lantern.gotoAndPlay("nowhere"); }, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere")));
    EXPECT_THAT([&] { Clip(runtime, "Ghost"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Ghost")));
}

TEST_F(RuntimeTest, TapsFollowPaintHitAreasAndMasks) {
    EXPECT_EQ(targetAt({80, 600}), "ring");  // through the mist
    EXPECT_EQ(targetAt({160, 600}), "");     // the ring's hole
    EXPECT_EQ(targetAt({425, 545}), "dot");
    EXPECT_EQ(targetAt({320, 960}), "okButton");  // not its label
    // A transparent object still takes taps, while an invisible one does not.
    lantern.child("dot").alpha = 0;
    EXPECT_EQ(targetAt({480, 600}), "dot");
    lantern.child("dot").visible = false;
    EXPECT_EQ(targetAt({480, 600}), "");
    // The mask ends at y 500, so the ring at y 600 can no longer be reached.
    lantern.mask = Rect{0, 0, 640, 500};
    EXPECT_EQ(targetAt({80, 600}), "");
}

TEST_F(RuntimeTest, ThePointerIsAFinger) {
    const auto record = [&](auto& signal, const std::string& what) {
        signal.connect(owner,
                       [this, what](const PointerEvent& event) { log.push_back(what + " " + event.target->name); });
    };
    // Listening on the lantern also hears its children, and the event's target tells which one was
    // touched.
    record(lantern.pressed, "press");
    record(lantern.moved, "move");
    record(lantern.clicked, "click");
    record(lantern.child("dot").rolledOut, "out");
    runtime.pointer.left.connect(owner, [&] { log.emplace_back("left"); });
    // Moving without a press logs nothing, as a finger that is not down is not there.
    runtime.pointer.move({480, 600});
    tap(Point{480, 600});
    runtime.pointer.press({480, 600});
    runtime.pointer.move({80, 600});
    // Going off the edge ends the press: it is logged as leaving, and the release afterwards makes
    // no click.
    runtime.pointer.move({-5, 600});
    runtime.pointer.release({80, 600});
    EXPECT_THAT(log, ElementsAre("press dot", "click dot", "press dot", "out dot", "move ring", "left"));
}

TEST_F(RuntimeTest, TweensChainSkipAndStop) {
    Clip& dot = lantern.child("dot");
    const auto tween = Tween::serial({Tween::to(dot, 0.5, {.x = 0}), Tween::call([&] { log.emplace_back("half"); }),
                                      Tween::parallel({Tween::by(dot, 1, {.y = 100}), Tween::fade(dot, 0.5, 0)})});
    auto playing = runtime.tweens.play(owner, tween);
    frames(6);
    // Six frames are a quarter of a second, half of the first step, so x is halfway from 480 to 0.
    EXPECT_NEAR(dot.x, 240, 0.01);
    frames(18);
    // After 24 frames the first half second is over and the parallel step is half done: 600 + 50.
    EXPECT_NEAR(dot.y, 650, 0.01);
    playing.skip();
    // Skipping jumps to the end values, not just to a stop.
    EXPECT_EQ(dot.y, 700);
    EXPECT_FALSE(playing.isPlaying());

    // Stopping everything from inside a running chain must also end that chain, so its second part
    // never logs another "half".
    runtime.tweens.play(owner, Tween::serial({Tween::call([&] { runtime.tweens.stopAll(); }), tween}));
    frames(48);
    EXPECT_THAT(log, ElementsAre("half"));
}

TEST_F(RuntimeTest, AtFrameRateZeroOnlyTimersAndInputGoOn) {
    int ticks = 0, repeats = 0;
    runtime.enterFrame.connect(owner, [&] { ++ticks; });
    runtime.timers.every(owner, 250, [&] { ++repeats; });
    runtime.tweens.play(owner, Tween::to(lantern, 1, {.x = 24}));
    runtime.setFrameRate(0);
    pass(1000);
    runtime.setFrameRate(24);
    frames(3);
    EXPECT_EQ(ticks, 3);
    // One second holds four repeats of 250 ms. The three frames add 125 ms, too little for a
    // fifth.
    EXPECT_EQ(repeats, 4);
    // The tween stood still at rate 0, so only three of 24 frames count towards the 24 units.
    EXPECT_NEAR(lantern.x, 3, 0.01);
}

TEST_F(RuntimeTest, TextWrapsMeasuresAndTakesInput) {
    auto& caption = lantern.child<TextField>("caption");
    caption.setText("一二三四五六七八九十。<b>");
    EXPECT_EQ(caption.lineCount(), 2);
    EXPECT_EQ(caption.textWidth(), 9 * 32);  // the full stop takes 十 down with it
    caption.setStyle(0, 1, {0xFF0000, 64});
    // The first character is now 64 high and sets the height of its line. The other line stays at
    // 32, and both are multiplied by the line spacing.
    EXPECT_DOUBLE_EQ(caption.textHeight(), (64 + 32) * 1.4);
    caption.setSize(1, 100);
    // With room for nothing, each of the 14 characters gets its own line. The `<b>` counts as
    // three of them, being plain text and not markup.
    EXPECT_EQ(caption.lineCount(), 14);

    caption.setSize(320, 100);
    caption.setText("");
    caption.isInput = true;
    caption.maxChars = 3;
    // The field is empty at this point, so the tap must find it by its size and not by its
    // letters.
    tap(Point{200, 780});
    ASSERT_EQ(runtime.pointer.focus(), &caption);
    // The backspace removes the third character and makes room for one more. The last then exceeds
    // the limit of three and is dropped.
    caption.type("あいう\bえお");
    EXPECT_EQ(caption.text(), "あいえ");
}

TEST_F(RuntimeTest, AStillScreenGivesTheSameDrawList) {
    // Twenty frames let the swing reach its stop, so that nothing moves during the comparison.
    frames(20);
    const auto still = runtime.drawList();
    frames(1);
    EXPECT_EQ(runtime.drawList(), still);
    // A change of tint moves nothing but must still make the lists differ, or the old colour could
    // stay on the screen.
    lantern.child("ring").colorTransform.red = 0.5;
    EXPECT_NE(runtime.drawList(), still);
}

TEST_F(RuntimeTest, PicturesIncludeThoseNotDrawn) {
    const auto files = [](const std::vector<BitmapDataPtr>& pictures) {
        std::vector<std::string> names;
        for (const auto& picture : pictures) names.push_back(picture->file.filename().string());
        return names;
    };
    std::vector<BitmapDataPtr> drawn;
    for (const auto& command : runtime.drawList()) {
        if (const auto* image = std::get_if<BitmapPaint>(&command.paint)) drawn.push_back(image->bitmap);
    }
    // The flame comes on the second frame.
    EXPECT_THAT(files(drawn), testing::Not(testing::Contains("2.webp")));
    // The flame's picture must be listed before it is first drawn.
    EXPECT_THAT(files(runtime.pictures()), testing::IsSupersetOf({"0.webp", "1.webp", "2.webp", "3.webp", "4.webp"}));
}

}  // namespace

}  // namespace kuorimo::test

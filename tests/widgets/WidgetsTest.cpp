/*
 * Tests the click manager, the image cache and the scroller on a rig, where time passes only when
 * the test says so. Pointer events go straight to the runtime, so a test can look at the state
 * between a press, its release and the next frame.
 */
#include <gmock/gmock.h>

#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "support/Rig.h"
#include "widgets/BitmapDataMaster.h"
#include "widgets/MyClickManager.h"
#include "widgets/Scroller.h"

namespace kuorimo::test {
namespace {

TEST(MyClickManager, ATapIsAPressAndReleaseOnTheSameLivingObject) {
    Rig rig("desktop", fixturePackage());
    Clip& lantern = rig.core.root.addChild(rig.runtime.make<Clip>(rig.runtime, "Lantern"));
    Clip& button = lantern.child("okButton");
    MyClickManager clicks(-0.3);
    int taps = 0;
    clicks.addEventListener(button, [&] { ++taps; });
    // A second handler for the same button must not count: if it ran, taps would jump by 100.
    clicks.addEventListener(button, [&] { taps += 100; });

    rig.runtime.pointer.press({320, 960});
    // The manager's -0.3 is added to the usual 1 while the button is held down.
    EXPECT_DOUBLE_EQ(button.colorTransform.red, 0.7);
    rig.runtime.pointer.move({320, 100});
    EXPECT_EQ(button.colorTransform.red, 1);
    // The pointer left the button after the press, so coming back to release it is no tap. Only
    // the full tap on the next line counts, which makes 1 and not 2.
    rig.runtime.pointer.release({320, 960});
    rig.tap(Point{320, 960});
    EXPECT_EQ(taps, 0);  // not inside the pointer event
    rig.frames(1);
    EXPECT_EQ(taps, 1);

    // Naming the parent also removes the handlers of the button below it.
    clicks.removeEventListenerAll(lantern);
    rig.tap("okButton");
    clicks.addEventListener(button, [&] { ++taps; });
    rig.tap(Point{320, 960});
    // The tap is complete but its handler still waits for the frame; removing the object in
    // between must cancel it.
    lantern.removeFromParent();
    rig.frames(1);
    EXPECT_EQ(taps, 1);
}

TEST(MyClickManager, WhatAHandlerHoldsGoesWithItsObject) {
    Rig rig;
    MyClickManager clicks(-0.3);
    const auto held = std::make_shared<int>();
    auto button = rig.runtime.make<Shape>(rig.runtime);
    clicks.addEventListenerDownUp(
        *button, [held](const PointerEvent&) {}, [held](const PointerEvent&) {});
    button.reset();
    rig.runtime.collect();
    // Both handlers held a copy, so a count of 1 shows that the manager dropped the two of them.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(BitmapDataMaster, LetsGoAtTheThirdDeletionWithoutHarmToWhatIsShown) {
    Rig rig;
    BitmapDataMaster cache(rig.runtime.package);
    const auto shown = cache.getDefaultShareImage();
    for (int deletion = 0; deletion < 2; ++deletion) cache.disposeNotUseImages();
    // The two owners are this test and the cache, which still holds the image after two deletions.
    EXPECT_EQ(shown.use_count(), 2);
    cache.disposeNotUseImages();
    EXPECT_EQ(shown.use_count(), 1);
    EXPECT_EQ(cache.getShareImage(8)->file, shown->file);
    EXPECT_THROW(cache.getEyeCatch(8), std::runtime_error);
}

TEST(Scroller, DragsRecyclesAndSpringsBackOntoBothEdges) {
    Rig rig;
    Sprite& list = rig.core.root.addChild(rig.runtime.make<Sprite>(rig.runtime));
    list.x = 320;
    list.y = 210;
    std::vector<DisplayObject*> slots;
    for (int slot = 0; slot < 6; ++slot) {
        auto& row = list.addChild(rig.runtime.make<Shape>(rig.runtime));
        row.fillRect({-300, -100, 600, 200}, 0);
        // Rows are 200 high and 210 apart. With the list at 210, the first covers 210 to 410 on
        // the stage.
        row.y = 100 + 210 * slot;
        slots.push_back(&row);
    }
    Scroller scroller(list, slots, {22, {0, 200, 640, 800}, 20, 2});
    scroller._start();
    const auto drag = [&](double by) {
        rig.runtime.pointer.press({320, 600});
        rig.runtime.pointer.move({320, 600 + by});
        rig.runtime.pointer.release({320, 600 + by});
        // The loop is stepped by hand, often enough for the list to come to rest.
        for (int frame = 0; frame < 200; ++frame) scroller.play_loop();
    };
    for (const double by : {10, 100}) {
        drag(by);
        EXPECT_DOUBLE_EQ(list.y, 210) << by;
    }
    drag(-390);
    // 22 rows share 6 slots, and a slot takes every sixth row: slot 3 shows 3, 9, 15 and then 21,
    // the last. Row 21 lies far more than 390 below the start, so the list must run on after the
    // release.
    EXPECT_EQ(scroller.rowOf(3), 21);
    // The view ends at 200 + 800 = 1000.
    EXPECT_NEAR(slots[3]->stageBounds().bottom(), 1000 - 30, 1e-6);
    drag(300);
    EXPECT_EQ(scroller.rowOf(3), 3);
}

}  // namespace

}  // namespace kuorimo::test

#include <gmock/gmock.h>

#include "core/Random.h"
#include "drive/Inspect.h"
#include "faults/Scale.h"
#include "support/Game.h"

namespace kuorimo::test {
namespace {

constexpr int kActions = 4000;
/// A game that random play cannot get out of in so many actions has trapped the player.
constexpr int kMostActionsInOnePlace = 3000;

/// A restless player: taps, drags, holds, suspensions and restarts, from a seed.
struct RandomPlayTest : testing::TestWithParam<std::tuple<std::string, int>> {
    int upTo(int most) { return Random::range(random, 0, most); }
    Point anywhere() { return {upTo(680) - 20.0, upTo(1300) - 90.0}; }

    /// Blind taps would seldom find a button.
    Point onSomething() {
        std::vector<Point> points{anywhere()};
        auto& runtime = game.driver().runtime();
        forEachShowing(runtime.screen(), [&](const DisplayObject& object) {
            if (object.name.empty()) return;
            const Point middle = object.stageBounds().center();
            if (&runtime.pointer.targetAt(middle) == &object) points.push_back(middle);
        });
        return points[upTo(static_cast<int>(points.size()) - 1)];
    }

    void drag() {
        game.driver().press(onSomething());
        for (int moves = upTo(3); moves > 0; --moves) {
            game.driver().frames(upTo(12));
            game.driver().move(anywhere());
        }
        if (upTo(9) > 0) game.driver().release(game.driver().runtime().pointer.position());
    }

    void suspend(int frames) {
        game.driver().suspend();
        if (upTo(1) == 0) game.driver().tap(onSomething());
        game.driver().frames(frames);
        game.driver().resume();
    }

    /// Restarts and long absences get out of anything, so they are kept to when the player is known to be free.
    void act(bool isFree) {
        const int dice = upTo(999);
        if (dice < 4 && isFree) {
            const auto story = Catalogue::stageList[upTo(Catalogue::stageList.size() - 1)];
            game.restart(dice == 0 ? std::nullopt : std::optional<Main::Chapter>({story, 1 + upTo(2)}));
        } else if (dice < 20) {
            suspend(dice == 4 && isFree ? 16 * 60 * 24 : upTo(48));
        } else if (dice < 150) {
            drag();
        } else {
            game.driver().tap(dice < 250 ? anywhere() : onSomething());
        }
        game.driver().frames(upTo(3) == 0 ? 0 : upTo(14));
    }

    std::mt19937 random{static_cast<uint32_t>(std::get<1>(GetParam()))};
    Game game{{}, std::get<0>(GetParam())};
};

TEST_P(RandomPlayTest, NothingCrashesOrTrapsThePlayer) {
    int inOnePlace = 0;
    for (int action = 0; action < kActions * faultScale(); ++action) {
        const auto before = game.driver().state().scene;
        act(inOnePlace < 200);
        const auto now = game.driver().state();
        inOnePlace = now.scene == before ? inOnePlace + 1 : 0;
        ASSERT_LT(inOnePlace, kMostActionsInOnePlace)
            << now.scene.value_or("a change") << " " << now.story << "-" << now.chapter << " " << now.phase.value_or("")
            << testing::PrintToString(now.popups);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomPlayTest,
                         testing::Combine(testing::Values("desktop", "iphone", "android"), testing::Values(1, 2)));

}  // namespace

}  // namespace kuorimo::test

/*
 * Exercises the star counter in two setups. The first tests build only a counter and its text
 * label, raise events by hand and compare the shared static GameController::countStars with the
 * text shown. The last test loads a whole level, so that real physics contacts between truck and
 * stars change the same count. Handlers and the current world are global state, so the small scene
 * clears and resets them around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameSceneStars.h"
#include "game/level/play/Star.h"
#include "tests/game/level/play/LevelSceneFixture.h"

using namespace lh;

namespace {

struct CounterScene {
    CounterScene() {
        // Handlers left over from an earlier test would also react to the events raised here, so
        // they go before the counter is created.
        EventManager::Clear();
        GameObject* go = harness.scene().CreateGameObject("Stars");
        go->AddComponent<RectTransform>();
        counter = go->AddComponent<GameSceneStars>();
        GameObject* label = harness.scene().CreateGameObject("Count", &go->transform());
        label->AddComponent<RectTransform>();
        text = label->AddComponent<Text>();
        harness.Advance();
    }
    // The body runs before the members are destroyed, so no handler is left registered while the
    // harness takes its scene down. The world is put back because one test switches it to sQuest.
    ~CounterScene() {
        EventManager::Clear();
        GameController::curWorld = LevelsWorlds::simple;
    }
    // Each call stands for one finished stroke. The tests read the count straight afterwards
    // without advancing a frame, so the counter has to react inside SetEvent.
    void Lines(int n) {
        for (int i = 0; i < n; ++i)
            EventManager::SetEvent(EventNames::eOnstopDraw, std::vector<Vec3>{{0, 0, 0}});
    }
    TestHarness harness;
    GameSceneStars* counter = nullptr;
    Text* text = nullptr;
};

}  // namespace

TEST(GameSceneStars, EveryLineAfterTheFirstCostsAStarNeverBelowZero) {
    // Pairs of strokes drawn and stars left, starting from 5. The first stroke is free, so 2
    // strokes leave 4 and 6 leave 0; the seventh must not give -1.
    const std::pair<int, int> cases[] = {{0, 5}, {1, 5}, {2, 4}, {6, 0}, {7, 0}};
    for (auto [lines, stars] : cases) {
        CounterScene s;
        s.Lines(lines);
        EXPECT_EQ(GameController::countStars, stars) << lines;
        EXPECT_EQ(s.text->text, std::to_string(stars)) << lines;
    }
}

TEST(GameSceneStars, InSQuestTheFirstLineCostsAStarToo) {
    CounterScene s;
    // Set after the counter has already started, so the world has to be looked up when the stroke
    // arrives. One stroke then gives 5 - 1 = 4.
    GameController::curWorld = LevelsWorlds::sQuest;
    s.Lines(1);
    EXPECT_EQ(GameController::countStars, 4);
}

TEST(GameSceneStars, AddedStarsAndRestoresRedrawTheCounter) {
    CounterScene s;
    GameController::countStars = 3;
    EventManager::SetEvent(EventNames::eOnGameRestore);
    EXPECT_EQ(s.text->text, "3");
    GameController::countStars = 4;
    // The total is already 4 and the payload is 1, yet the label must read 4 and not 5: the
    // counter shows the stored total and does not add the payload itself.
    EventManager::SetEvent(EventNames::eAddStar, 1);
    EXPECT_EQ(s.text->text, "4");
}

namespace {

// Two stars over the truck's place and one more far away.
const char* StarLevel() {
    return R"({"levelShapes": [
        {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [40, 4, 1]},
        {"prefabPath": "Shapes/Truck", "position": [6, -1.93, 0]},
        {"prefabPath": "Shapes/Cargo", "position": [6.6, -1.5, 0]},
        {"prefabPath": "Shapes/Target", "position": [-6, -1.95, 0]},
        {"prefabPath": "Shapes/Star", "position": [5, -2.5, 0]},
        {"prefabPath": "Shapes/Star", "position": [7, -2.5, 0]},
        {"prefabPath": "Shapes/Star", "position": [-9, 3, 0]}]})";
}

}  // namespace

using StarPickupTest = lh::test::LevelSceneFixture;

TEST_F(StarPickupTest, StarsTouchedByTheTruckAddOneEachAndAreCountedOnce) {
    Load(StarLevel());
    EventManager::SetEvent(EventNames::eOnstopDraw, std::vector<Vec3>{{0, 0, 0}});  // the free line
    // Picked stars shrink and fade as pictures: their bodies have left the world meanwhile.
    Seconds(0.25f);
    int picked = 0;
    for (Star* star : scene().FindObjectsOfType<Star>()) {
        // A disabled collider marks a star as picked; its rigidbody must be off as well.
        if (star->GetComponent<PolygonCollider2D>()->Enabled()) continue;
        ++picked;
        EXPECT_FALSE(star->GetComponent<Rigidbody2D>()->Enabled());
    }
    EXPECT_GT(picked, 0);
    // The truck keeps touching the stars through their whole pick-up animation.
    Seconds(1.25f);
    // 5 at the start, nothing off for the free line, plus one for each of the two stars by the
    // truck. A star counted again on a later contact would push this above 7.
    EXPECT_EQ(GameController::countStars, 7);
    EXPECT_EQ(scene().FindObjectsOfType<Star>().size(), 1u);
}

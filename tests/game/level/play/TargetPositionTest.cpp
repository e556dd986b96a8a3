/*
 * Checks how a target notices the cargo entering and leaving the small square around it. Each test
 * moves the cargo and advances one frame, after which the target has updated its trigger flag and
 * raised its events. Both its own callbacks and the global events are written to one list of
 * names, so the tests can compare the order across the two channels as well as the number of
 * calls.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/GameController.h"
#include "game/level/play/TargetPosition.h"

using namespace lh;

namespace {

struct TargetScene {
    TargetScene() {
        EventManager::Clear();
        Scene& s = harness.scene();
        // A controller that never starts: the target only needs it to find the cargo.
        auto* controller = s.CreateGameObject("GameController")->AddComponent<GameController>();
        controller->SetEnabled(false);
        cargo = s.CreateGameObject("Cargo");
        cargo->transform().SetPosition({5, 5, 0});
        cargo->AddComponent<Cargo>();
        GameObject* go = s.CreateGameObject("Target");
        go->transform().SetPosition({1, 2, 0});
        target = go->AddComponent<TargetPosition>();
        target->OnTargetEnter.Add([this] { names.push_back("enter"); });
        target->OnTargetExit.Add([this] { names.push_back("exit"); });
        // The handlers and the lambdas above hold a pointer to this object, so it must stay where
        // it was built, and the destructor has to clear the subscriptions.
        EventManager::Subscribe(EventNames::eOnTarget, {this, &TargetScene::OnTarget});
        EventManager::Subscribe(EventNames::eOnDropTarget, {this, &TargetScene::OnDropTarget});
        // The first frame runs with the cargo at offset (4, 3), well outside, so the list is still
        // empty when a test begins.
        harness.Advance();
    }
    ~TargetScene() { EventManager::Clear(); }
    void OnTarget(const std::any&) { names.push_back("OnTarget"); }
    void OnDropTarget(const std::any&) { names.push_back("OnDropTarget"); }
    // The offset is relative to the target at (1, 2): an offset of (0.1, 0.1) puts the cargo at
    // (1.1, 2.1).
    void MoveTo(Vec2 offset) {
        cargo->transform().SetPosition({Vec2{1, 2} + offset, 0});
        harness.Advance();
    }

    TestHarness harness;
    GameObject* cargo = nullptr;
    TargetPosition* target = nullptr;
    std::vector<std::string> names;
};

}  // namespace

TEST(TargetPosition, TheSquareHoldsPivotsCloserThanEstimateOnBothAxes) {
    // 0.19 is inside and 0.2 is already outside, in either direction. The pair (0.1, 0.25) is near
    // enough on x only, which is not sufficient.
    const struct {
        Vec2 offset;
        bool inside;
    } cases[] = {{{0.19f, 0.19f}, true}, {{-0.19f, 0.19f}, true}, {{0.2f, 0}, false},
                 {{0, -0.2f}, false},    {{0.1f, 0.25f}, false},  {{0, 0}, true}};
    for (const auto& c : cases) {
        TargetScene t;
        t.MoveTo(c.offset);
        EXPECT_EQ(t.target->trigger, c.inside) << c.offset.x << ", " << c.offset.y;
    }
}

TEST(TargetPosition, EnterLeaveAndReenterRaiseOneEventPerChange) {
    TargetScene t;
    t.MoveTo({0, 0});
    t.MoveTo({0.1f, 0.1f});  // still inside: nothing new
    t.MoveTo({1, 0});
    t.MoveTo({0, 0});
    // The order is mirrored: the global event comes before the callback on entering, but after it
    // on leaving.
    EXPECT_EQ(t.names,
              (std::vector<std::string>{"OnTarget", "enter", "exit", "OnDropTarget", "OnTarget", "enter"}));
}

// The cargo jumps from x offset -1 to 1, and the frames see just those two places, both outside.
// The path between them is not examined, so a fast cargo can pass unnoticed.
TEST(TargetPosition, CrossingTheSquareWithinOneFrameRaisesNothing) {
    TargetScene t;
    t.MoveTo({-1, 0});
    t.MoveTo({1, 0});
    EXPECT_TRUE(t.names.empty());
}

// There is no controller in this scene either, so the lookup finds nothing. Several frames are run
// to show that updating with an empty target neither fails nor sets the trigger.
TEST(TargetPosition, WithoutACargoTheTargetDoesNothing) {
    EventManager::Clear();
    TestHarness harness;
    auto* target = harness.scene().CreateGameObject("Target")->AddComponent<TargetPosition>();
    harness.Advance(3);
    EXPECT_FALSE(target->target);
    EXPECT_FALSE(target->trigger);
}

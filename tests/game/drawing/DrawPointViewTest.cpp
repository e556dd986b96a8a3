/*
 * Drives a marker through the event bus and checks how it reacts. Each raised event changes the
 * logical state and position at once, so those are asserted with no frame in between, while scale
 * and sprite colour are read only after frames have run. The bus is static and outlives a test, so
 * the fixture clears it on both sides.
 */
#include "game/drawing/DrawPointView.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/drawing/DrawPointEvent.h"

namespace lh {
namespace {

class DrawPointViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Clear();
        GameObject* go = h.scene().CreateGameObject("Marker");
        // The scale must be set before the view's first frame, because the view adopts it as its
        // normal scale; 0.5 is the peak the animation checks compare against.
        go->transform().SetLocalScale({0.5f, 0.5f, 1});
        sprite = go->AddComponent<SpriteRenderer>();
        view = go->AddComponent<DrawPointView>();
        h.Advance(1);
    }
    void TearDown() override { EventManager::Clear(); }
    void Raise(Vec2 at, bool walkable, DrawPointEventState state) {
        EventManager::SetEvent(EventNames::eOnDrawPoint, std::any(DrawPointEvent{at, walkable, state}));
    }
    Transform& tf() { return view->transform(); }

    TestHarness h;
    SpriteRenderer* sprite = nullptr;
    DrawPointView* view = nullptr;
};

TEST_F(DrawPointViewTest, StartsUnactiveAndTakesItsOwnScaleAsNormal) {
    EXPECT_EQ(view->viewColor(), DrawPointViewState::unactive);
    EXPECT_EQ(view->normalScale, Vec3(0.5f, 0.5f, 1));
    h.AdvanceSeconds(0.4f);
    EXPECT_EQ(sprite->color, view->notVisible);
}

TEST_F(DrawPointViewTest, StartPopsInGreenOnFreeSpaceAndStopShrinksAway) {
    Raise({1, 2}, true, DrawPointEventState::start);
    EXPECT_EQ(view->viewColor(), DrawPointViewState::valid);
    EXPECT_EQ(tf().Position(), Vec3(1, 2, 0));
    // The scale drops to the small one within the event itself, so growth begins there and not
    // from the normal scale.
    EXPECT_EQ(tf().LocalScale(), view->unactiveScale);
    // Elastic growth overshoots on its way to the normal scale.
    float largest = 0;
    for (int i = 0; i < 24; ++i) {
        h.Advance(1);
        largest = std::max(largest, tf().LocalScale().x);
    }
    EXPECT_GT(largest, 0.5f);
    EXPECT_NEAR(tf().LocalScale().x, 0.5f, 1e-4);
    EXPECT_EQ(sprite->color, view->validColor);

    Raise({3, 1}, false, DrawPointEventState::next);
    EXPECT_EQ(view->viewColor(), DrawPointViewState::error);
    EXPECT_EQ(tf().Position(), Vec3(3, 1, 0));
    h.AdvanceSeconds(0.4f);
    EXPECT_EQ(sprite->color, view->errorColor);

    // Stop outranks the walkable flag: false gives unactive here, where the same flag gave error
    // on next.
    Raise({4, 1}, false, DrawPointEventState::stop);
    EXPECT_EQ(view->viewColor(), DrawPointViewState::unactive);
    EXPECT_EQ(tf().Position(), Vec3(4, 1, 0));
    // In-elastic shrinking first swings beyond its start before falling to the small scale.
    float swing = 0;
    for (int i = 0; i < 24; ++i) {
        h.Advance(1);
        swing = std::max(swing, tf().LocalScale().x);
    }
    EXPECT_GT(swing, 0.5f);
    EXPECT_NEAR(tf().LocalScale().x, view->unactiveScale.x, 1e-4);
    EXPECT_EQ(sprite->color, view->notVisible);
}

TEST_F(DrawPointViewTest, StartOnAnObstacleIsRed) {
    Raise({0, 0}, false, DrawPointEventState::start);
    EXPECT_EQ(view->viewColor(), DrawPointViewState::error);
    h.AdvanceSeconds(0.4f);
    EXPECT_EQ(sprite->color, view->errorColor);
}

TEST_F(DrawPointViewTest, DestroyedMarkerStopsListeningAndAnimating) {
    Raise({0, 0}, true, DrawPointEventState::start);
    h.scene().Destroy(&view->gameObject());
    // Raised between Destroy and the following frame, so the bus is exercised while the marker is
    // on its way out.
    Raise({5, 5}, true, DrawPointEventState::next);
    h.Advance(3);
    for (const EventObj& e : *EventManager::Subscribers()) EXPECT_NE(e.name, EventNames::eOnDrawPoint);
}

}  // namespace
}  // namespace lh

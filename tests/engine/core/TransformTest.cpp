#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestHarness.h"

using namespace lh;

namespace {
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}
}  // namespace

TEST(TransformTest, WorldPoseFollowsParentPositionRotationAndScale) {
    TestHarness h;
    GameObject* p = h.scene().CreateGameObject("p");
    GameObject* c = h.scene().CreateGameObject("c", &p->transform());
    p->transform().SetLocalPosition({10, 0, 1});
    p->transform().SetLocalRotation(90);
    p->transform().SetLocalScale({2, 2, 1});
    c->transform().SetLocalPosition({1, 0, 0.5f});
    c->transform().SetLocalRotation(10);
    ExpectNear(c->transform().Position().xy(), {10, 2});
    EXPECT_FLOAT_EQ(c->transform().Position().z, 1.5f);
    EXPECT_FLOAT_EQ(c->transform().Rotation(), 100);
    EXPECT_FLOAT_EQ(c->transform().LossyScale().x, 2);
    ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({3, -4})), {3, -4});

    c->transform().SetPosition({0, 0, 0});
    ExpectNear(c->transform().Position().xy(), {0, 0});
}

TEST(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
    TestHarness h;
    GameObject* p = h.scene().CreateGameObject("p");
    GameObject* c = h.scene().CreateGameObject("c");
    p->transform().SetLocalPosition({5, 5, 0});
    p->transform().SetLocalRotation(45);
    c->transform().SetLocalPosition({1, 2, 0});

    c->transform().SetParent(&p->transform(), true);
    ExpectNear(c->transform().Position().xy(), {1, 2});
    EXPECT_NEAR(c->transform().Rotation(), 0, 1e-4f);

    c->transform().SetParent(nullptr, true);
    c->transform().SetParent(&p->transform(), false);
    ExpectNear(c->transform().LocalPosition().xy(), {1, 2});
}

TEST(TransformTest, ChildOrderAndCycleRefusal) {
    TestHarness h;
    LogCapture logs;
    GameObject* p = h.scene().CreateGameObject("p");
    GameObject* a = h.scene().CreateGameObject("a", &p->transform());
    GameObject* b = h.scene().CreateGameObject("b", &p->transform());
    EXPECT_EQ(p->transform().GetChild(0), &a->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(p->transform().GetChild(5), nullptr);

    p->transform().SetParent(&a->transform());
    EXPECT_EQ(p->transform().Parent(), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

/*
 * Builds small hierarchies in a harness scene and checks the world poses that come out of local
 * position, rotation in degrees and scale. World values are kept between reads, so the tests read
 * a pose, change something above it and read again, with Version telling whether a kept copy is
 * out of date. The rest covers re-parenting with and without keeping the world pose, sibling
 * order, the refusal of cycles, and the single call that sets a planar position and rotation
 * together.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestHarness.h"

using namespace lh;

namespace {
// Compares x and y only, with room for rounding in the rotation; depth is checked on its own where
// it matters.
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
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // the parent's (10, 0) to (10, 2). Depth adds up as 1 + 0.5 and rotation as 90 + 10.
    ExpectNear(c->transform().Position().xy(), {10, 2});
    EXPECT_FLOAT_EQ(c->transform().Position().z, 1.5f);
    EXPECT_FLOAT_EQ(c->transform().Rotation(), 100);
    EXPECT_FLOAT_EQ(c->transform().LossyScale().x, 2);
    ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({3, -4})), {3, -4});

    // Setting a world position has to solve for the local one through the parent's rotation and
    // scale, so reading it back tests the inverse path.
    c->transform().SetPosition({0, 0, 0});
    ExpectNear(c->transform().Position().xy(), {0, 0});
}

// World poses are kept between reads: every change up the chain, and re-parenting, must reach
// the ones read before it, and the version tells a reader that kept a copy.
TEST(TransformTest, KeptWorldPosesFollowEveryChangeAboveThem) {
    TestHarness h;
    GameObject* root = h.scene().CreateGameObject("root");
    GameObject* mid = h.scene().CreateGameObject("mid", &root->transform());
    GameObject* leaf = h.scene().CreateGameObject("leaf", &mid->transform());
    GameObject* other = h.scene().CreateGameObject("other");
    other->transform().SetLocalPosition({0, 100, 0});
    mid->transform().SetLocalPosition({1, 0, 0});
    leaf->transform().SetLocalPosition({1, 0, 0});
    Transform& t = leaf->transform();
    // This read matters: it fills the kept pose, so the steps below start from a value that can go
    // stale.
    ExpectNear(t.Position().xy(), {2, 0});

    uint64_t seen = t.Version();
    EXPECT_EQ(t.Version(), seen);  // reading changes nothing
    // Each step builds on the state the earlier ones left, so their order matters. Turning mid by
    // 90 degrees at (11, 0) carries the leaf's (1, 0) to (0, 1), giving (11, 1). Doubling root's
    // scale then doubles the offset (1, 1) from root at (10, 0), giving (12, 2).
    const struct {
        const char* change;
        std::function<void()> apply;
        Vec2 expected;
    } steps[] = {
        {"root moves",
         [&] {
             root->transform().SetLocalPosition({10, 0, 0});
         },
         {12, 0}},
        {"mid turns", [&] { mid->transform().SetLocalRotation(90); }, {11, 1}},
        {"root scales",
         [&] {
             root->transform().SetLocalScale({2, 2, 1});
         },
         {12, 2}},
        {"root moves twice before a read",
         [&] {
             // The second move arrives while the leaf's pose is already out of date from the
             // first, and must still count: 20 + 2 gives 22.
             root->transform().SetLocalPosition({0, 0, 0});
             root->transform().SetLocalPosition({20, 0, 0});
         },
         {22, 2}},
        {"mid goes under another parent",
         [&] { mid->transform().SetParent(&other->transform(), false); },
         {1, 101}},
        {"the leaf itself moves",
         [&] {
             t.SetPosition({5, 5, 0});
         },
         {5, 5}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // The version is asked before any pose is read, so it must show the change without waiting
        // for a position read.
        EXPECT_NE(t.Version(), seen);
        seen = t.Version();
        ExpectNear(t.Position().xy(), step.expected);
        ExpectNear(t.TransformPoint({0, 0}), step.expected);
    }
    // A change beside it (a sibling subtree) leaves its version alone.
    GameObject* sibling = h.scene().CreateGameObject("sibling", &other->transform());
    // Both subtrees now hang under other, which makes this a true sibling of mid: sharing a parent
    // is not enough to touch the leaf's version.
    sibling->transform().SetLocalPosition({3, 3, 0});
    EXPECT_EQ(t.Version(), seen);
}

TEST(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
    TestHarness h;
    GameObject* p = h.scene().CreateGameObject("p");
    GameObject* c = h.scene().CreateGameObject("c");
    p->transform().SetLocalPosition({5, 5, 0});
    p->transform().SetLocalRotation(45);
    c->transform().SetLocalPosition({1, 2, 0});

    // With true the world pose stays at (1, 2) and rotation 0, so the local values must absorb the
    // parent's offset and its 45 degrees.
    c->transform().SetParent(&p->transform(), true);
    ExpectNear(c->transform().Position().xy(), {1, 2});
    EXPECT_NEAR(c->transform().Rotation(), 0, 1e-4f);

    // Detaching with the world pose kept makes the local position (1, 2) again; attaching with
    // false then leaves those local numbers alone and lets the world pose move.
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

    // a is already a child of p, so this would close a loop. The call is refused, p stays a root,
    // and exactly one error is logged.
    p->transform().SetParent(&a->transform());
    EXPECT_EQ(p->transform().Parent(), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

// A body's write after a step lands exactly where a rotation then a position set one after the
// other put it, under any parent pose, the depth below the parent kept; writing what the
// transform holds already changes nothing.
TEST(TransformTest, APlanarPoseIsWhatRotationThenPositionWouldSet) {
    struct Case {
        Vec3 parentPosition;
        float parentRotation;
        Vec3 parentScale;
        bool nested;
    };
    // Without a parent, under a turned one, under uneven scale, and under a turn of more than 360
    // degrees with an x scale of 0, which has no inverse.
    const Case cases[] = {{{0, 0, 0}, 0, {1, 1, 1}, false},
                          {{3.25f, -1.5f, 2}, 37.5f, {1, 1, 1}, true},
                          {{-7, 4.1f, -0.3f}, -163, {1.5f, 0.75f, 1}, true},
                          {{0.1f, 0.2f, 5}, 720.25f, {0, 2, 1}, true}};
    for (const Case& c : cases) {
        TestHarness h;
        Scene& s = h.scene();
        GameObject* parent = s.CreateGameObject("parent");
        parent->transform().SetLocalPosition(c.parentPosition);
        parent->transform().SetLocalRotation(c.parentRotation);
        parent->transform().SetLocalScale(c.parentScale);
        Transform* above = c.nested ? &parent->transform() : nullptr;
        // a takes the two separate calls and b the combined one, from the same starting pose.
        Transform& a = s.CreateGameObject("a", above)->transform();
        Transform& b = s.CreateGameObject("b", above)->transform();
        for (Transform* t : {&a, &b}) t->SetLocalPosition({0.5f, -0.25f, 0.7f});
        const Vec2 to{2.3f, -8.9f};
        const float degrees = -41.7f;
        a.SetRotation(degrees);
        // The world z is the parent's plus the local z, which keeps the depth below the parent: 2
        // + 0.7 in the second case. That sum holds because each parent's z scale is 1.
        a.SetPosition({to, (above ? above->Position().z : 0) + a.LocalPosition().z});
        b.SetPlanarPose(to, degrees);
        // Equality is exact on purpose, as both paths must give the same floats and not just close
        // ones.
        EXPECT_EQ(b.LocalPosition(), a.LocalPosition());
        EXPECT_EQ(b.LocalRotation(), a.LocalRotation());
        EXPECT_EQ(b.Position(), a.Position());
        const uint64_t version = b.Version();
        const uint64_t changes = s.TransformChanges();
        // A repeated write must raise neither the transform's version nor the scene's change
        // counter.
        b.SetPlanarPose(to, degrees);
        EXPECT_EQ(b.Version(), version);
        EXPECT_EQ(s.TransformChanges(), changes);
    }
}

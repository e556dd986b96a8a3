// Extreme numbers on their way to Box2D: every one is refused with a logged error, or built
// without harm, and the world never aborts or turns into NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/Str.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace lh::test {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

// False as soon as either coordinate is NaN or infinite.
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

enum class ShapeKind { Box, Circle, Polygon };

// One object as a level shape places it: a pose and a scale on an object with a collider.
struct PlacedCase {
    const char* name;
    Vec2 position;
    float rotation;
    Vec2 scale;
    // Whether the world must turn the object down; the test compares refusals and logged errors
    // against it in both directions.
    bool refused;
};

// The first two rows are ordinary and must pass without an error, which keeps a check that refuses
// everything from succeeding. The others each spoil the position, the rotation or the scale, with
// NaN, infinity or a finite but huge number.
const PlacedCase kPlaced[] = {
    {"at home", {3, 2}, 30, {2, 1}, false},
    {"far but inside", {350, -40}, 0, {40, 4}, false},
    {"position 1e39 (read as infinity)", {kInf, 0}, 0, {1, 1}, true},
    {"position 3e38", {0, 3e38f}, 0, {1, 1}, true},
    {"position NaN", {kNaN, 0}, 0, {1, 1}, true},
    {"position beyond the world", {1e5f, 0}, 0, {1, 1}, true},
    {"rotation infinity", {0, 0}, kInf, {1, 1}, true},
    {"rotation NaN", {0, 0}, kNaN, {1, 1}, true},
    {"scale 1e19", {0, 0}, 0, {1e19f, 1e19f}, true},
    {"scale 1e39 (infinity)", {0, 0}, 0, {kInf, 1}, true},
    {"scale NaN", {0, 0}, 0, {1, kNaN}, true},
};

// The shapes are about one unit across before scaling, so a refusal comes from the placement and
// not from the shape's own numbers.
void AddShape(GameObject* go, ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Box:
            AddBox(go, {1, 1});
            break;
        case ShapeKind::Circle:
            AddCircle(go, 0.5f);
            break;
        case ShapeKind::Polygon: {
            PolygonCollider2DDef def;
            def.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
            go->AddComponent<PolygonCollider2D>(def);
            break;
        }
    }
}

TEST(PhysicsDefCheckTest, ExtremePlacementsAreRefusedAndTheWorldStaysFinite) {
    // The second value is empty: the same placements then run without a Rigidbody2D, where the
    // collider gets its own static body.
    for (const std::optional<RigidbodyType2D> body :
         {std::optional(RigidbodyType2D::Dynamic), std::optional<RigidbodyType2D>()}) {
        for (ShapeKind kind : {ShapeKind::Box, ShapeKind::Circle, ShapeKind::Polygon}) {
            for (const PlacedCase& c : kPlaced) {
                SCOPED_TRACE(
                    Cat(c.name, body ? " with a body" : " static", " shape ", static_cast<int>(kind)));
                // A fresh engine and log for each combination keep the refusal and error counts
                // from carrying over.
                Engine e;
                LogCapture log;
                MakeGround(e.scene());
                GameObject* go = e.scene().CreateGameObject("Shape");
                // Pose and scale are set before the body and collider are added, so both meet the
                // extreme values from the start. MakeObject would add the body ahead of the
                // rotation and scale.
                go->transform().SetPositionAndRotation({c.position, 0}, c.rotation);
                go->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
                if (body) go->AddComponent<Rigidbody2D>(Rigidbody2DDef{});
                AddShape(go, kind);
                // A crate falling next to it shows the rest of the world still works.
                GameObject* crate = MakeObject(e.scene(), "Crate", {0, 5}, RigidbodyType2D::Dynamic);
                AddBox(crate, {1, 1});
                Step(e, 20);
                const int refused = e.scene().System<PhysicsWorld>().Refusals();
                // Compared as yes or no, since one bad placement may be refused more than once,
                // for instance for the body and again for its shape.
                EXPECT_EQ(refused > 0, c.refused);
                EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.refused);
                EXPECT_TRUE(Finite(crate->GetComponent<Rigidbody2D>()->Position()));
                EXPECT_LT(crate->GetComponent<Rigidbody2D>()->Position().y, 5);
                // The pointer is null in the runs without a body, and a refused body's position is
                // left unchecked.
                if (const auto* rb = go->GetComponent<Rigidbody2D>(); rb && !c.refused) {
                    EXPECT_TRUE(Finite(rb->Position()));
                }
            }
        }
    }
}

// A stroke's outline sits far from its body's origin (the line object stays where the drawing
// manager is): Box2D's own mass sums used to abort on those when a shape was removed.
TEST(PhysicsDefCheckTest, ShapesFarFromTheirBodyBuildAndGoAgain) {
    // x is how far the shapes lie from their body's origin. Distances up to 9000 must be accepted,
    // while 1e5 and infinity must not.
    struct Case {
        float x;
        bool refused;
    } cases[] = {{20, false}, {350, false}, {2000, false}, {9000, false}, {1e5f, true}, {kInf, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Engine e;
        LogCapture log;
        GameObject* line = MakeObject(e.scene(), "DrawLine", {0, 0}, RigidbodyType2D::Dynamic);
        PolygonCollider2DDef def;
        // A thin rectangle, 0.3 by 0.2, placed x units away in the body's own space.
        def.points = {{c.x, -0.1f}, {c.x + 0.3f, -0.1f}, {c.x + 0.3f, 0.1f}, {c.x, 0.1f}};
        auto* outline = line->AddComponent<PolygonCollider2D>(def);
        GameObject* cap = MakeObject(e.scene(), "Cap", {c.x, 0}, std::nullopt, &line->transform());
        // A second collider on the same body through the parent link, so the removal below takes
        // shapes away by two routes.
        AddCircle(cap, 0.1f);
        Step(e, 5);
        EXPECT_EQ(e.scene().System<PhysicsWorld>().Refusals() > 0, c.refused);
        EXPECT_EQ(outline->HasShapes(), !c.refused);
        // The empty path drops the outline and the destroy drops the cap, leaving the dynamic body
        // with no shapes. The steps after it must still give a finite position.
        outline->SetPath({});
        e.scene().Destroy(cap);
        Step(e, 5);
        EXPECT_TRUE(Finite(line->GetComponent<Rigidbody2D>()->Position()));
    }
}

TEST(PhysicsDefCheckTest, ABodyMovedOutOfTheWorldStaysWhereItWas) {
    // Two values that are not finite and one that is finite but too far out; all three have to be
    // turned down.
    for (Vec2 to : {Vec2{kNaN, 0}, Vec2{kInf, 0}, Vec2{0, 1e6f}}) {
        Engine e;
        LogCapture log;
        GameObject* go = MakeObject(e.scene(), "Crate", {1, 2}, RigidbodyType2D::Dynamic);
        AddBox(go, {1, 1});
        // Without gravity the crate stays at exactly (1, 2), so the comparison at the end can be
        // exact.
        go->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        // One step at the good position comes first, so there is a valid place to stay at when the
        // move is refused.
        Step(e, 1);
        go->transform().SetPosition({to, 0});
        Step(e, 2);
        EXPECT_EQ(go->GetComponent<Rigidbody2D>()->Position(), Vec2(1, 2));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "stays where it was"));
    }
}

TEST(PhysicsDefCheckTest, AWheelJointWithoutFiniteAnchorsIsRefusedOnce) {
    for (Vec2 anchor : {Vec2{kInf, 0}, Vec2{kNaN, 1}, Vec2{0, 1e6f}}) {
        Engine e;
        LogCapture log;
        GameObject* chassis = MakeObject(e.scene(), "Chassis", {0, 2}, RigidbodyType2D::Dynamic);
        AddBox(chassis, {2, 0.5f});
        GameObject* wheel = MakeObject(e.scene(), "Wheel", {0, 1}, RigidbodyType2D::Dynamic);
        AddCircle(wheel, 0.4f);
        WheelJoint2DDef def;
        def.connectedBody = wheel->GetComponent<Rigidbody2D>();
        // The anchor is the one bad value; both bodies are valid and stepped, so the refusal can
        // be traced to it.
        def.anchor = anchor;
        auto* joint = chassis->AddComponent<WheelJoint2D>(def);
        Step(e, 10);
        EXPECT_FALSE(joint->IsConnected());
        // Exactly one error over ten steps shows that the refused joint is not tried and logged
        // again on each step.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(Finite(chassis->GetComponent<Rigidbody2D>()->Position()));
    }
}

TEST(PhysicsDefCheckTest, QueriesFromNowhereFindNothing) {
    Engine e;
    MakeGround(e.scene());
    // Puts the floor into the world first, so the empty results below come from bad input and not
    // from an empty scene.
    Step(e, 1);
    const PhysicsWorld& world = e.scene().System<PhysicsWorld>();
    // The last value is finite, but its square does not fit a float and becomes infinity, so a
    // length computed from it is infinite too.
    for (Vec2 p : {Vec2{kNaN, 0}, Vec2{kInf, -0.5f}, Vec2{-3e38f, 0}}) {
        std::vector<Collider2D*> found;
        EXPECT_EQ(world.OverlapCircle(p, 1, found), 0);
        std::vector<CastHit2D> hits;
        EXPECT_EQ(world.CircleCast(p, 0.5f, {1, 0}, 10, hits), 0);
        // Here the start is good and the bad value serves as the direction, which has to be
        // checked separately from the origin; the ray below does the same.
        EXPECT_EQ(world.CircleCast({0, 3}, 0.5f, p, 10, hits), 0);
        RaycastHit2D hit;
        EXPECT_FALSE(world.Raycast(p, {0, -1}, 10, hit));
        EXPECT_FALSE(world.Raycast({0, 3}, p, 10, hit));
    }
}

}  // namespace
}  // namespace lh::test

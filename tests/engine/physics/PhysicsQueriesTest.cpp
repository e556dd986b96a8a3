/*
 * Checks what the physics world answers when asked about casts, rays, overlaps, contacts and
 * layers. The fixture lays out static obstacles at round coordinates, so expected distances can be
 * worked out by hand, and its tests query them without running a step. The contact and layer tests
 * build their own engine instead, because they need bodies to fall and come to rest before they
 * ask. Result vectors are often reused from call to call, so a query that left old entries in
 * place would fail the next comparison.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/OverlapSnapshot.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace lh::test {
namespace {

// Obstacles: a 1x1 box at (5,0), a second box at (8,0), a trigger box at (0,5), a circle
// of radius 1 at (0,-6) on layer 3.
class PhysicsQueriesTest : public ::testing::Test {
protected:
    // No step runs here, so the queries themselves must see colliders that have just been added.
    void SetUp() override {
        Scene& s = e.scene();
        near = AddBox(MakeObject(s, "Near", {5, 0}, std::nullopt), {1, 1});
        far = AddBox(MakeObject(s, "Far", {8, 0}, std::nullopt), {1, 1});
        trigger = AddBox(MakeObject(s, "Trigger", {0, 5}, std::nullopt), {1, 1}, true);
        GameObject* low = MakeObject(s, "Low", {0, -6}, std::nullopt);
        // Layer 3 sets this circle apart, so the mask tests can leave it out or ask for it alone.
        low->SetLayer(3);
        circle = AddCircle(low, 1);
        world = &s.System<PhysicsWorld>();
    }

    Engine e;
    PhysicsWorld* world = nullptr;
    Collider2D *near = nullptr, *far = nullptr, *trigger = nullptr, *circle = nullptr;
};

TEST_F(PhysicsQueriesTest, CircleCastReportsObstaclesNearestFirst) {
    struct Case {
        const char* name;
        Vec2 origin, direction;
        float distance;
        Collider2D* first;
        // How far the circle's centre travels until it touches: the near box's face is at x = 4.5,
        // so a radius of 0.5 stops the centre at 4.0.
        float firstDistance;
        Vec2 normal;
        int hits;
    };
    // The second box's face at 7.5 needs 7.0 of travel, so a distance of 6 finds one hit and 10
    // finds two. A start inside a box counts as a hit at distance 0, with the normal against the
    // direction. The last row's direction has length 2, yet the result is 6 - 1 - 0.5 = 4.5, so
    // distances are in world units.
    const Case cases[] = {
        {"box face", {0, 0}, {1, 0}, 10, near, 4.0f, {-1, 0}, 2},
        {"short of the second box", {0, 0}, {1, 0}, 6, near, 4.0f, {-1, 0}, 1},
        {"starting inside", {5, 0}, {1, 0}, 10, near, 0.0f, {-1, 0}, 2},
        {"trigger", {0, 0}, {0, 1}, 10, trigger, 4.0f, {0, -1}, 1},
        {"circle", {0, 0}, {0, -2}, 10, circle, 4.5f, {0, 1}, 1},
    };
    std::vector<CastHit2D> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asserted, not just expected, because hits[0] is read next and would not exist in an
        // empty result.
        ASSERT_EQ(world->CircleCast(c.origin, 0.5f, c.direction, c.distance, hits), c.hits);
        EXPECT_EQ(hits[0].collider, c.first);
        EXPECT_NEAR(hits[0].distance, c.firstDistance, 0.02f);
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-3f);
        for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    }
    ASSERT_EQ(world->CircleCast({0, 0}, 0.5f, {1, 0}, 10, hits), 2);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_NEAR(hits[1].distance, 7.0f, 0.02f);
    // The point is where the surfaces meet, on the box's face; the centroid is the moving circle's
    // centre at that moment, one radius back.
    EXPECT_NEAR(hits[0].point.x, 4.5f, 0.02f);
    EXPECT_NEAR(hits[0].centroid.x, 4.0f, 0.02f);
}

TEST_F(PhysicsQueriesTest, CircleCastHonoursLayerMaskAndMisses) {
    std::vector<CastHit2D> hits;
    // The mask has all bits but layer 3, so the cast passes through the circle below.
    EXPECT_EQ(world->CircleCast({0, 0}, 0.5f, {0, -1}, 10, hits, ~(1u << 3)), 0);
    EXPECT_EQ(world->CircleCast({0, 0}, 0.5f, {-1, 0}, 10, hits), 0);
    EXPECT_EQ(world->CircleCast({0, 0}, 0.5f, {1, 0}, 2, hits), 0);
}

TEST_F(PhysicsQueriesTest, OverlapCircleFindsSolidsAndTriggers) {
    std::vector<Collider2D*> found;
    EXPECT_EQ(world->OverlapCircle({0, 4.6f}, 0.5f, found), 1);
    EXPECT_EQ(found, std::vector<Collider2D*>{trigger});
    // Padded boxes overlap here, the shapes do not.
    EXPECT_EQ(world->OverlapCircle({0, 4.0f}, 0.45f, found), 0);
    // The faces at x = 5.5 and x = 7.5 are each 1.0 from the centre, so a radius of 1.1 reaches
    // both boxes.
    EXPECT_EQ(world->OverlapCircle({6.5f, 0}, 1.1f, found), 2);
    EXPECT_EQ(world->OverlapCircle({0, -5}, 0.5f, found, 1u << 3), 1);
    EXPECT_EQ(world->OverlapCircle({0, -5}, 0.5f, found, 1u << 0), 0);
}

// One gathering over a box answers every circle in it as OverlapCircle does: boxes, a trigger,
// a circle, a turned concave polygon, layer masks, circles grazing edges and corners.
TEST_F(PhysicsQueriesTest, SnapshotAnswersCirclesInItsBoxLikeOverlapCircle) {
    GameObject* turned = MakeObject(e.scene(), "Turned", {3, 3}, std::nullopt);
    turned->transform().SetRotation(30);
    PolygonCollider2DDef def;
    // The fourth point pulls the top edge down to y = 0 and makes the outline concave, so circles
    // in the notch must come out free.
    def.points = {{-1, -1}, {1, -1}, {1, 1}, {0.2f, 0}, {-1, 1}};
    turned->AddComponent<PolygonCollider2D>(def);
    // Brings the new object and its rotation into the world before the snapshot, so both ways of
    // asking see the same state.
    world->SyncTransforms();
    std::vector<Collider2D*> hits;
    for (uint32_t mask : {kAllLayers, ~(1u << 3)}) {
        OverlapSnapshot snapshot;
        const Vec2 lo{-2, -8}, hi{9.5f, 6.5f};
        const float radius = 0.1f;
        // The box is widened by the radius, so that a circle centred on the edge of the sampled
        // range still lies wholly inside the gathered area.
        world->Snapshot(lo - Vec2{radius, radius}, hi + Vec2{radius, radius}, snapshot, mask);
        int blocked = 0, disagree = 0;
        // Steps of 0.05 over 11.5 by 14.5 units give about 67,000 circles for each mask.
        for (float x = lo.x; x <= hi.x; x += 0.05f)
            for (float y = lo.y; y <= hi.y; y += 0.05f) {
                const bool overlaps = world->OverlapCircle({x, y}, radius, hits, mask) > 0;
                blocked += overlaps;
                // Mismatches are counted and checked once at the end, which avoids thousands of
                // failure messages.
                disagree += overlaps != snapshot.OverlapsCircle({x, y}, radius);
            }
        // Shows that the grid really hits obstacles; two queries that both found nothing would
        // agree as well.
        EXPECT_GT(blocked, 1000);
        EXPECT_EQ(disagree, 0) << "mask " << mask;
    }
}

TEST_F(PhysicsQueriesTest, RaycastReturnsTheFirstHit) {
    RaycastHit2D hit;
    ASSERT_TRUE(world->Raycast({0, 0}, {1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    ASSERT_TRUE(world->Raycast({20, 0}, {-1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(world->Raycast({0, 0}, {0, 1}, 20, hit));
    EXPECT_EQ(hit.collider, trigger);
    // The distance of 4 ends half a unit before the box's face.
    EXPECT_FALSE(world->Raycast({0, 0}, {1, 0}, 4, hit));
    // A miss clears the hit, which still held the trigger from the call before.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(world->Raycast({0, 0}, {0, -1}, 20, hit, 1u << 0));
    // A zero direction points nowhere and counts as a miss.
    EXPECT_FALSE(world->Raycast({0, 0}, {0, 0}, 20, hit));
    // An unbounded distance still finds the nearest hit precisely.
    const float inf = std::numeric_limits<float>::infinity();
    ASSERT_TRUE(world->Raycast({0, 0}, {1, 0}, inf, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    std::vector<CastHit2D> hits;
    // An infinite distance must also keep the cast usable: both boxes are found and the first
    // distance stays 4.0.
    ASSERT_EQ(world->CircleCast({0, 0}, 0.5f, {1, 0}, inf, hits), 2);
    EXPECT_NEAR(hits[0].distance, 4.0f, 0.02f);
}

TEST(PhysicsContactsTest, ContactsAndTouchingFollowRestingContact) {
    Engine e;
    Scene& s = e.scene();
    Collider2D* ground = MakeGround(s);
    GameObject* crate = MakeObject(s, "Crate", {0, 0.6f}, RigidbodyType2D::Dynamic);
    Collider2D* crateBox = AddBox(crate, {1, 1});
    GameObject* lone = MakeObject(s, "Lone", {10, 5}, RigidbodyType2D::Dynamic);
    Collider2D* loneBox = AddBox(lone, {1, 1});
    // Hovers at its start, so it serves as the body without contacts.
    lone->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // The crate's underside starts 0.1 above the floor, so 30 steps are enough for it to land and
    // rest.
    Step(e, 30);

    PhysicsWorld& world = s.System<PhysicsWorld>();
    std::vector<Collider2D*> contacts;
    EXPECT_EQ(world.GetContacts(crate->GetComponent<Rigidbody2D>(), contacts), 1);
    EXPECT_EQ(contacts, std::vector<Collider2D*>{ground});
    EXPECT_TRUE(world.IsTouching(crateBox, ground));
    EXPECT_TRUE(world.IsTouching(ground, crateBox));
    EXPECT_EQ(world.GetContacts(lone->GetComponent<Rigidbody2D>(), contacts), 0);
    EXPECT_FALSE(world.IsTouching(loneBox, ground));
    // A null collider is accepted and touches nothing.
    EXPECT_FALSE(world.IsTouching(crateBox, nullptr));
}

TEST(PhysicsLayersTest, LayerMatrixStopsCollisions) {
    Engine e;
    Scene& s = e.scene();
    PhysicsWorld& world = s.System<PhysicsWorld>();
    // The layer is changed after the floor's collider was added, so the collider has to follow its
    // object.
    MakeGround(s)->gameObject().SetLayer(9);
    GameObject* ball = MakeObject(s, "Ball", {0, 1}, RigidbodyType2D::Dynamic);
    ball->SetLayer(8);
    AddCircle(ball, 0.5f);
    EXPECT_TRUE(world.GetLayerCollision(8, 9));
    Step(e, 50);
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.02f);

    // Turned off while resting: the ball drops through.
    world.SetLayerCollision(9, 8, false);
    // Set as (9, 8) and read as (8, 9): the matrix is symmetric, and other pairs such as (8, 8)
    // keep their setting.
    EXPECT_FALSE(world.GetLayerCollision(8, 9));
    EXPECT_TRUE(world.GetLayerCollision(8, 8));
    Step(e, 25);
    EXPECT_LT(ball->transform().Position().y, -0.5f);
    // Layer masks have 32 bits, so 40 is out of range and reads as not colliding.
    EXPECT_FALSE(world.GetLayerCollision(8, 40));
}

TEST(PhysicsLayersTest, LayerChangeOnTheObjectIsPickedUp) {
    Engine e;
    Scene& s = e.scene();
    PhysicsWorld& world = s.System<PhysicsWorld>();
    // Turned off beforehand, this has no effect until the ball moves to layer 5; until then it
    // rests on the floor as usual.
    world.SetLayerCollision(0, 5, false);
    MakeGround(s);
    GameObject* ball = MakeObject(s, "Ball", {0, 1}, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.5f);
    Step(e, 50);
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.02f);
    // The change happens during a resting contact, which has to be dropped for the ball to fall
    // through.
    ball->SetLayer(5);
    Step(e, 25);
    EXPECT_LT(ball->transform().Position().y, -0.5f);
}

}  // namespace
}  // namespace lh::test

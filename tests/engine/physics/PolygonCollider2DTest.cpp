/*
 * Tests the splitting of outlines into convex pieces, first as plain geometry and then through
 * colliders in a running world. The geometry tests rely on signed areas: pieces that are convex,
 * counter-clockwise and add up to the area of the path can be compared with it by one number. The
 * collider tests then use rays, falling balls and overlap queries to find out where the solid
 * surface is, and feed in degenerate or crossing paths that must do no harm.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace lh::test {
namespace {

// The shoelace formula: half the sum of the cross products of neighbouring points. The result is
// positive for counter-clockwise outlines and negative for clockwise ones, and 0 for an empty one
// because the loop does not run.
float Area(const std::vector<Vec2>& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) a += Vec2::Cross(poly[i], poly[(i + 1) % poly.size()]);
    return a / 2;
}

// Each corner has to turn left or go straight on. The small negative limit lets collinear points
// and rounding errors pass.
bool IsConvexCcw(const std::vector<Vec2>& poly) {
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()], c = poly[(i + 2) % poly.size()];
        if (Vec2::Cross(b - a, c - b) < -1e-6f) return false;
    }
    return true;
}

// Points are placed counter-clockwise around the origin, starting on the positive x axis, with the
// angle in degrees.
std::vector<Vec2> RegularPolygon(int n, float r) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) out.push_back(Vec2{r, 0}.Rotated(360.0f * i / n));
    return out;
}

// An L with a foot 3 wide and 1 high and an upright 1 wide and 3 high; its area is 3 + 2 = 5.
const std::vector<Vec2> kL = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(PolygonDecompositionTest, PiecesAreConvexSmallAndCoverThePath) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        size_t pieces;  // 0: any number
    };
    // The same outline walked backwards, to show that the direction of the input does not matter.
    const std::vector<Vec2> lClockwise(kL.rbegin(), kL.rend());
    const Case cases[] = {
        {"L shape", kL, 2},
        {"L shape clockwise", lClockwise, 2},
        {"square with collinear and repeated points",
         {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
         1},
        {"12-gon", RegularPolygon(12, 1), 2},
        {"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 0},
        {"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 1}, {3, 2}, {2, 1}, {1, 2}, {0, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = DecomposeConvex(c.path);
        if (c.pieces) {
            EXPECT_EQ(pieces.size(), c.pieces);
        }
        float covered = 0;
        for (const auto& p : pieces) {
            // Box2D polygons hold at most 8 vertices by default, which is why the convex 12-gon
            // above still needs two pieces.
            EXPECT_LE(p.size(), 8u);
            EXPECT_GE(p.size(), 3u);
            EXPECT_TRUE(IsConvexCcw(p));
            covered += Area(p);
        }
        // Gaps would make the sum too small and overlaps too large. The absolute value is needed
        // because a clockwise path has a negative area.
        EXPECT_NEAR(covered, std::abs(Area(c.path)), 1e-4f);
    }
}

TEST(PolygonDecompositionTest, PathsWithoutAreaGiveNoPieces) {
    const std::vector<std::vector<Vec2>> paths = {
        {},
        {{1, 1}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {2, 0}},
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {{0, 0}, {2, 0}, {1, 0}},  // folds back on itself
    };
    // The last path is a line walked forth and back: it has three distinct points but encloses
    // nothing, so a count of points alone would not rule it out.
    for (const auto& path : paths) EXPECT_TRUE(DecomposeConvex(path).empty()) << path.size() << " points";
}

// A straight band of rectangles, as a straight stroke's chain is: merged into one piece while
// its sides are of a size strokes have, left in pieces (covering it all the same) when the
// pieces of a saved level's line lie far apart; their sides are not sampled then.
TEST(PolygonDecompositionTest, StraightBandMergesUnlessItsSidesAreFarLongerThanAScreen) {
    for (const float length : {1.0f, 100.0f}) {
        SCOPED_TRACE(length);
        std::vector<std::vector<Vec2>> chain;
        for (int i = 0; i < 10; ++i) {
            const float x0 = length * i, x1 = length * (i + 1);
            // Each rectangle shares its right edge with the left edge of the next one, so the
            // chain has no gaps.
            chain.push_back({{x0, -0.1f}, {x1, -0.1f}, {x1, 0.1f}, {x0, 0.1f}});
        }
        const auto pieces = MergeConvexChain(chain, 8, PolygonCollider2D::Tolerance);
        EXPECT_EQ(pieces.size(), length < 10 ? 1u : 10u);
        float covered = 0;
        for (const auto& p : pieces) covered += Area(p);
        // Ten rectangles 0.2 high cover 2 at length 1 and 200 at length 100. The tolerance grows
        // with the length, as the rounding error does.
        EXPECT_NEAR(covered, 10 * length * 0.2f, 1e-3f * length);
    }
}

TEST(PolygonCollider2DTest, ConcavePathCollidesWithItsRealShape) {
    struct Case {
        float scale;
        float x;        // where a ray goes down and a ball drops
        float surface;  // top of the L there
    };
    // The L is 1 high at x = 2 and 3 high at x = 0.5. With scale 2, x = 4 falls on the same spot
    // as x = 2 before and the height doubles to 2; likewise x = 1 gives 6. A convex hull would
    // wrongly give 2 in the first case.
    const Case cases[] = {{1, 2, 1}, {1, 0.5f, 3}, {2, 4, 2}, {2, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " x " << c.x);
        Engine e;
        Scene& s = e.scene();
        GameObject* l = MakeObject(s, "L", {0, 0}, std::nullopt);
        l->transform().SetLocalScale({c.scale, c.scale, 1});
        PolygonCollider2DDef def;
        def.points = kL;
        l->AddComponent<PolygonCollider2D>(def);
        RaycastHit2D hit;
        // Cast before the ball is made, since the ball starts at y = 8 on the same line and would
        // be hit first.
        ASSERT_TRUE(s.System<PhysicsWorld>().Raycast({c.x, 10}, {0, -1}, 20, hit));
        EXPECT_NEAR(hit.point.y, c.surface, 1e-3f);

        GameObject* ball = MakeObject(s, "Ball", {c.x, 8}, RigidbodyType2D::Dynamic);
        AddCircle(ball, 0.25f);
        // Two seconds are enough for the longest drop, from 8 down to a surface at 1, and for the
        // ball to come to rest.
        Step(e, 100);
        EXPECT_NEAR(ball->transform().Position().y, c.surface + 0.25f, 0.02f);
    }
}

TEST(PolygonCollider2DTest, DegeneratePathsDoNotCrashAndHaveNoFixture) {
    const std::vector<std::vector<Vec2>> paths = {
        {},
        {{0, 0}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 0}, {0, 0}, {0, 0}},
        {{0, 0}, {1e-4f, 0}, {0, 1e-4f}},  // far below what Box2D can hold
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(testing::Message() << path.size() << " points");
        Engine e;
        Scene& s = e.scene();
        MakeGround(s);
        GameObject* go = MakeObject(s, "Stroke", {0, 2}, RigidbodyType2D::Dynamic);
        PolygonCollider2DDef def;
        def.points = path;
        go->AddComponent<PolygonCollider2D>(def);
        Step(e, 20);
        std::vector<Collider2D*> found;
        // After 0.4 seconds the falling object is still well above the floor, so a hit here could
        // only be its own shape.
        EXPECT_EQ(s.System<PhysicsWorld>().OverlapCircle(go->transform().Position().xy(), 0.05f, found), 0);
    }
}

TEST(PolygonCollider2DTest, SelfIntersectingPathDoesNotCrash) {
    Engine e;
    Scene& s = e.scene();
    MakeGround(s);
    GameObject* go = MakeObject(s, "Knot", {0, 2}, RigidbodyType2D::Dynamic);
    PolygonCollider2DDef def;
    // The edges cross at (0.5, 0.5), and that same point is then listed twice, which adds a
    // repeated vertex to the crossing.
    def.points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    go->AddComponent<PolygonCollider2D>(def);
    Step(e, 60);
    // Which shape comes out is left open; the body just has to keep falling from its start at y =
    // 2.
    EXPECT_LT(go->transform().Position().y, 2);
}

TEST(PolygonCollider2DTest, PathSetLaterBecomesSolid) {
    Engine e;
    Scene& s = e.scene();
    PhysicsWorld& world = s.System<PhysicsWorld>();
    GameObject* go = MakeObject(s, "Stroke", {0, 0}, std::nullopt);
    // Added without a path, so there is nothing to hit until SetPath is called.
    auto* poly = go->AddComponent<PolygonCollider2D>();
    std::vector<Collider2D*> found;
    EXPECT_EQ(world.OverlapCircle({0.5f, 0.5f}, 0.1f, found), 0);
    poly->SetPath({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // No step lies between the calls, so a new path must show in the very next query, and so must
    // its removal below.
    EXPECT_EQ(world.OverlapCircle({0.5f, 0.5f}, 0.1f, found), 1);
    poly->SetPath({});
    EXPECT_EQ(world.OverlapCircle({0.5f, 0.5f}, 0.1f, found), 0);
}

}  // namespace
}  // namespace lh::test

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace lh::test {
namespace {

TEST(Rigidbody2DTest, FallsUnderGravityAndTheTransformFollows) {
    Engine e;
    GameObject* go = MakeObject(e.scene(), "Crate", {1, 10}, RigidbodyType2D::Dynamic);
    go->transform().SetLocalPosition({1, 10, 3});
    go->transform().SetRotation(30);
    AddBox(go, {1, 1});
    const int n = 50;
    Step(e, n);
    // Box2D integrates velocity first: y_n = y_0 - g dt² n(n+1)/2.
    const float expected = 10 - 9.81f * kStep * kStep * n * (n + 1) / 2;
    auto* rb = go->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(go->transform().Position().y, expected, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform().Position().y, rb->Position().y);
    EXPECT_FLOAT_EQ(go->transform().Position().x, 1);
    EXPECT_FLOAT_EQ(go->transform().Position().z, 3);
    EXPECT_NEAR(go->transform().Rotation(), 30, 1e-4f);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * kStep * n, 1e-3f);
}

TEST(Rigidbody2DTest, MovingATransformTeleportsItsBody) {
    Engine e;
    Scene& s = e.scene();
    GameObject* go = MakeObject(s, "Crate", {0, 0}, RigidbodyType2D::Dynamic);
    AddBox(go, {1, 1});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    Step(e, 1);
    go->transform().SetPosition({20, 5, 0});
    go->transform().SetRotation(90);
    Step(e, 1);
    EXPECT_NEAR(rb->Position().x, 20 + kStep, 1e-4f);
    EXPECT_NEAR(rb->Position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->Rotation(), 90, 1e-3f);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5f);

    // A collider without a body moves its own static body the same way.
    Collider2D* wall = AddBox(MakeObject(s, "Wall", {0, 0}, std::nullopt), {1, 1});
    wall->gameObject().transform().SetPosition({-10, 0, 0});
    Step(e, 1);
    RaycastHit2D hit;
    ASSERT_TRUE(s.System<PhysicsWorld>().Raycast({-20, 0}, {1, 0}, 30, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.point.x, -10.5f, 1e-4f);
}

TEST(Rigidbody2DTest, MovingAParentMovesChildBodies) {
    Engine e;
    Scene& s = e.scene();
    GameObject* rig = MakeObject(s, "Rig", {0, 0}, std::nullopt);
    GameObject* arm = MakeObject(s, "Arm", {2, 0}, RigidbodyType2D::Kinematic, &rig->transform());
    AddBox(arm, {1, 1});
    Step(e, 1);
    rig->transform().SetPosition({0, 3, 0});
    rig->transform().SetRotation(90);
    Step(e, 1);
    auto* rb = arm->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->Position().x, 0, 1e-4f);
    EXPECT_NEAR(rb->Position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->Rotation(), 90, 1e-3f);
}

// Poses are written in the hierarchy as it is now: a body put below a moving one after both
// were enabled is written after its parent, and a body switched from static writes its pose.
TEST(Rigidbody2DTest, PosesAreWrittenInTheHierarchyAsItIsNow) {
    Engine e;
    Scene& s = e.scene();
    GameObject* wheel = MakeObject(s, "Wheel", {0, 5}, RigidbodyType2D::Dynamic);
    AddBox(wheel, {0.5f, 0.5f});
    GameObject* cart = MakeObject(s, "Cart", {0, 0}, RigidbodyType2D::Kinematic);
    AddBox(cart, {1, 1});
    auto* wheelBody = wheel->GetComponent<Rigidbody2D>();
    wheelBody->SetGravityScale(0);
    wheelBody->SetVelocity({0, 1});
    cart->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Step(e, 1);
    wheel->transform().SetParent(&cart->transform());
    for (int i = 0; i < 5; ++i) {
        Step(e, 1);
        EXPECT_NEAR(wheel->transform().Position().x, wheelBody->Position().x, 1e-5f) << "step " << i;
        EXPECT_NEAR(wheel->transform().Position().y, wheelBody->Position().y, 1e-5f) << "step " << i;
    }
    EXPECT_NEAR(wheelBody->Position().y, 5 + 6 * kStep, 1e-4f);

    GameObject* post = MakeObject(s, "Post", {3, 5}, RigidbodyType2D::Static, &cart->transform());
    AddBox(post, {0.5f, 0.5f});
    Step(e, 1);
    auto* postBody = post->GetComponent<Rigidbody2D>();
    postBody->SetBodyType(RigidbodyType2D::Dynamic);
    Step(e, 10);
    EXPECT_LT(postBody->Position().y, 5 - 0.1f);
    EXPECT_NEAR(post->transform().Position().y, postBody->Position().y, 1e-5f);
}

TEST(Rigidbody2DTest, BodyTypeThroughStaticClearsVelocityAndKeepsExplicitMass) {
    Engine e;
    GameObject* go = MakeObject(e.scene(), "Crate", {0, 5}, RigidbodyType2D::Dynamic);
    AddBox(go, {1, 1});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetMass(3);
    rb->SetCenterOfMass({0.25f, 0});
    rb->SetGravityScale(0);
    rb->SetVelocity({5, 1});
    rb->SetAngularVelocity(45);

    rb->SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(rb->Velocity(), Vec2{});
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_EQ(rb->Velocity(), Vec2{});
    EXPECT_FLOAT_EQ(rb->AngularVelocity(), 0);
    EXPECT_FLOAT_EQ(rb->Mass(), 3);
    EXPECT_NEAR(rb->CenterOfMass().x, 0.25f, 1e-6f);

    // The body really weighs 3 kg: an impulse of 3 N·s gives 1 m/s.
    rb->AddForce({3, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5f);
    // A kinematic round trip keeps the velocity and the mass.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5f);
    EXPECT_FLOAT_EQ(rb->Mass(), 3);
}

TEST(Rigidbody2DTest, MassSurvivesFixtureChangesAndRejectsNonPositive) {
    Engine e;
    GameObject* go = MakeObject(e.scene(), "Crate", {0, 5}, RigidbodyType2D::Dynamic);
    BoxCollider2D* box = AddBox(go, {1, 1});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetMass(2);
    box->SetSize({3, 3});
    AddCircle(go, 1);
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
    rb->SetMass(-1);
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
    rb->SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
}

TEST(Rigidbody2DTest, ForcesAndMovesActOnTheBody) {
    Engine e;
    GameObject* go = MakeObject(e.scene(), "Crate", {0, 0}, RigidbodyType2D::Kinematic);
    AddBox(go, {1, 1});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->MovePosition({0.5f, 1});
    rb->MoveRotation(45);
    Step(e, 1);
    EXPECT_NEAR(go->transform().Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(go->transform().Position().y, 1, 1e-4f);
    EXPECT_NEAR(go->transform().Rotation(), 45, 1e-3f);
    EXPECT_EQ(rb->Velocity(), Vec2{});
    Step(e, 1);
    EXPECT_NEAR(go->transform().Position().x, 0.5f, 1e-4f);

    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetGravityScale(0);
    rb->AddForce({0, 50});  // 1 kg for one 0.02 s step
    Step(e, 1);
    EXPECT_NEAR(rb->Velocity().y, 1, 1e-4f);
    rb->AddTorque(1, ForceMode::Impulse);
    EXPECT_GT(rb->AngularVelocity(), 0);
    rb->Sleep();
    EXPECT_FALSE(rb->IsAwake());
    rb->WakeUp();
    EXPECT_TRUE(rb->IsAwake());
}

TEST(Rigidbody2DTest, UnsimulatedBodiesStayPutAndLeaveQueries) {
    Engine e;
    Scene& s = e.scene();
    GameObject* go = MakeObject(s, "Crate", {0, 5}, RigidbodyType2D::Dynamic);
    AddBox(go, {1, 1});
    go->GetComponent<Rigidbody2D>()->SetSimulated(false);
    Step(e, 10);
    EXPECT_FLOAT_EQ(go->transform().Position().y, 5);
    std::vector<Collider2D*> found;
    EXPECT_EQ(s.System<PhysicsWorld>().OverlapCircle({0, 5}, 0.2f, found), 0);
}

TEST(Rigidbody2DTest, CompoundChildColliderBelongsToTheParentBody) {
    Engine e;
    Scene& s = e.scene();
    GameObject* cart = MakeObject(s, "Cart", {0, 10}, RigidbodyType2D::Dynamic);
    auto* rb = cart->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    rb->SetMass(2);
    Collider2D* hull = AddBox(cart, {2, 1});
    GameObject* mast = MakeObject(s, "Mast", {3, 10}, std::nullopt, &cart->transform());
    mast->transform().SetLocalScale({2, 2, 1});
    Collider2D* mastBox = AddBox(mast, {1, 1});
    // A child with its own body is simulated on its own.
    GameObject* loose = MakeObject(s, "Loose", {-3, 10}, RigidbodyType2D::Dynamic, &cart->transform());
    Collider2D* looseBox = AddBox(loose, {1, 1});

    EXPECT_EQ(hull->attachedRigidbody(), rb);
    EXPECT_EQ(mastBox->attachedRigidbody(), rb);
    EXPECT_EQ(looseBox->attachedRigidbody(), loose->GetComponent<Rigidbody2D>());
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
    // Area 2 at x=0 and area 4 at x=3: the centre sits at x=2.
    EXPECT_NEAR(rb->CenterOfMass().x, 2, 1e-4f);

    RaycastHit2D hit;
    PhysicsWorld& world = s.System<PhysicsWorld>();
    ASSERT_TRUE(world.Raycast({3, 0}, {0, 1}, 20, hit));
    EXPECT_EQ(hit.collider, mastBox);
    EXPECT_NEAR(hit.point.y, 9, 1e-4f);

    // The compound turns as one about its centre (2,10); the loose child falls by itself.
    rb->SetAngularVelocity(90);
    Step(e, 50);
    EXPECT_NEAR(cart->transform().Rotation(), 90, 0.5f);
    EXPECT_NEAR(mast->transform().Position().x, 2, 0.05f);
    EXPECT_NEAR(mast->transform().Position().y, 11, 0.05f);
    EXPECT_LT(loose->transform().Position().y, 6);
    ASSERT_TRUE(world.Raycast({2, 20}, {0, -1}, 20, hit));
    EXPECT_EQ(hit.collider, mastBox);
    EXPECT_NEAR(hit.point.y, 12, 0.05f);
}

TEST(Rigidbody2DTest, BodyAddedAfterColliderTakesItOver) {
    Engine e;
    Scene& s = e.scene();
    MakeGround(s);
    GameObject* go = MakeObject(s, "Crate", {0, 3}, std::nullopt);
    Collider2D* box = AddBox(go, {1, 1});
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Step(e, 60);
    EXPECT_NEAR(go->transform().Position().y, 0.5f, 0.02f);

    // Without the body the collider is ground again.
    rb->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    std::vector<Collider2D*> found;
    EXPECT_EQ(s.System<PhysicsWorld>().OverlapCircle({0, 0.5f}, 0.1f, found), 1);
}

TEST(Rigidbody2DTest, RescalingAndReparentingRebuildColliders) {
    Engine e;
    Scene& s = e.scene();
    PhysicsWorld& world = s.System<PhysicsWorld>();
    GameObject* cart = MakeObject(s, "Cart", {0, 0}, RigidbodyType2D::Kinematic);
    AddBox(cart, {1, 1});
    GameObject* crate = MakeObject(s, "Crate", {5, 0}, std::nullopt);
    Collider2D* box = AddBox(crate, {1, 1});
    crate->transform().SetLocalScale({3, 1, 1});
    Step(e, 1);
    RaycastHit2D hit;
    ASSERT_TRUE(world.Raycast({10, 0}, {-1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.x, 6.5f, 1e-4f);

    crate->transform().SetParent(&cart->transform());
    cart->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    Step(e, 50);
    EXPECT_EQ(box->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(crate->transform().Position().y, 1, 1e-3f);
    ASSERT_TRUE(world.Raycast({10, 1}, {-1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.x, 6.5f, 1e-3f);
}

// Bodies re-sync only when some transform changed, so what a step itself moves must not hide
// a change: a static body below a moving one follows it, and a collider moved by code after
// quiet steps is found where it was put.
TEST(Rigidbody2DTest, BodiesFollowTheirTransformsAfterQuietSteps) {
    Engine e;
    Scene& s = e.scene();
    PhysicsWorld& world = s.System<PhysicsWorld>();
    GameObject* cart = MakeObject(s, "Cart", {0, 0}, RigidbodyType2D::Kinematic);
    GameObject* post = MakeObject(s, "Post", {0, 3}, RigidbodyType2D::Static);
    post->transform().SetParent(&cart->transform());
    Collider2D* postBox = AddBox(post, {0.5f, 0.5f});
    cart->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Step(e, 50);
    RaycastHit2D hit;
    ASSERT_TRUE(world.Raycast({-10, 3}, {1, 0}, 30, hit));
    EXPECT_EQ(hit.collider, postBox);
    // It follows at the next step's sync: one step (0.02) behind the cart.
    EXPECT_NEAR(hit.point.x, 0.73f, 1e-3f);

    cart->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Collider2D* wall = AddBox(MakeObject(s, "Wall", {0, -5}, std::nullopt), {1, 1});
    Step(e, 10);
    wall->transform().SetPosition({5, -5, 0});
    Step(e, 1);
    ASSERT_TRUE(world.Raycast({10, -5}, {-1, 0}, 20, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-4f);
    wall->gameObject().SetLayer(3);
    Step(e, 1);
    EXPECT_TRUE(world.Raycast({10, -5}, {-1, 0}, 20, hit, 1u << 3));
}

// Only changes that reach a body or a collider make the bodies sync again; moving a plain object
// between them (or above them), also one the last step left unworked, still moves them.
TEST(Rigidbody2DTest, MovingAnObjectBetweenABodyAndItsColliderMovesTheCollider) {
    Engine e;
    Scene& s = e.scene();
    PhysicsWorld& world = s.System<PhysicsWorld>();
    GameObject* cart = MakeObject(s, "Cart", {0, 0}, RigidbodyType2D::Dynamic);
    auto* rb = cart->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    GameObject* arm = MakeObject(s, "Arm", {0, 0}, std::nullopt, &cart->transform());
    Collider2D* hand = AddBox(MakeObject(s, "Hand", {0, 3}, std::nullopt, &arm->transform()), {1, 1});
    GameObject* flag = MakeObject(s, "Flag", {0, 0}, std::nullopt);  // nothing physical
    Step(e, 10);
    rb->SetVelocity({0, 0});
    Step(e, 1);
    const float x = cart->transform().Position().x;

    flag->transform().SetPosition({50, 50, 0});
    Step(e, 1);
    arm->transform().SetLocalPosition({4, 0, 0});
    Step(e, 1);
    RaycastHit2D hit;
    ASSERT_TRUE(world.Raycast({x + 20, 3}, {-1, 0}, 30, hit));
    EXPECT_EQ(hit.collider, hand);
    EXPECT_NEAR(hit.point.x, x + 4.5f, 1e-3f);

    // Re-parented under a plain object and moved with it.
    GameObject* stand = MakeObject(s, "Stand", {0, -20}, std::nullopt);
    arm->transform().SetParent(&stand->transform(), false);
    Step(e, 1);
    stand->transform().SetPosition({-30, -20, 0});
    Step(e, 1);
    ASSERT_TRUE(world.Raycast({-50, -17}, {1, 0}, 40, hit));
    EXPECT_EQ(hit.collider, hand);
    EXPECT_NEAR(hit.point.x, -26.5f, 1e-3f);
}

TEST(Rigidbody2DTest, DisablingAColliderRemovesItsFixtures) {
    Engine e;
    Scene& s = e.scene();
    BoxCollider2D* ground = MakeGround(s);
    GameObject* ball = MakeObject(s, "Ball", {0, 5.3f}, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.5f);
    Step(e, 50);
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.02f);
    ground->SetEnabled(false);
    std::vector<Collider2D*> found;
    EXPECT_EQ(s.System<PhysicsWorld>().OverlapCircle({0, -0.5f}, 0.1f, found), 0);
    Step(e, 25);
    EXPECT_LT(ball->transform().Position().y, -0.5f);
    ground->SetEnabled(true);
    EXPECT_EQ(s.System<PhysicsWorld>().OverlapCircle({10, -0.5f}, 0.1f, found), 1);
}

TEST(Rigidbody2DTest, DestroyingObjectsMidSceneIsSafe) {
    Engine e;
    Scene& s = e.scene();
    MakeGround(s);
    GameObject* cart = MakeObject(s, "Cart", {0, 2}, RigidbodyType2D::Dynamic);
    AddBox(cart, {2, 1});
    AddBox(MakeObject(s, "Roof", {0, 3}, std::nullopt, &cart->transform()), {1, 1});
    Step(e, 30);
    s.Destroy(cart);
    Step(e, 5);
    std::vector<Collider2D*> found;
    EXPECT_EQ(s.System<PhysicsWorld>().OverlapCircle({0, 1}, 2, found), 1);  // the ground only
}

// Two engines fed the same scene end bit-identical.
TEST(Rigidbody2DTest, SameSceneStepsIdentically) {
    auto run = [](std::vector<float>& out) {
        Engine e;
        Scene& s = e.scene();
        MakeGround(s);
        for (int i = 0; i < 30; ++i) {
            GameObject* go = MakeObject(s, "Crate", {(i % 5) * 1.3f + 0.01f * i, 0.5f + (i / 5) * 1.1f},
                                        RigidbodyType2D::Dynamic);
            go->transform().SetRotation(static_cast<float>(i * 7 % 20));
            AddBox(go, {1.0f, 0.6f});
        }
        Step(e, 150);
        for (auto& o : s.Objects()) {
            Vec3 p = o->transform().Position();
            out.insert(out.end(), {p.x, p.y, o->transform().Rotation()});
        }
    };
    std::vector<float> a, b;
    run(a);
    run(b);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    EXPECT_NE(a[4], 0.5f);  // something moved
}

// A fast ball shot at a thin resting plank: a plain body lets it pass within one step, a
// continuous one stops it (what keeps a wheel on a thin drawn line).
float BallAfterHittingPlank(bool continuous) {
    Engine e;
    Scene& s = e.scene();
    GameObject* plank = MakeObject(s, "Plank", {0, 0}, RigidbodyType2D::Dynamic);
    AddBox(plank, {4, 0.1f});
    auto* plankBody = plank->GetComponent<Rigidbody2D>();
    plankBody->SetGravityScale(0);
    plankBody->SetContinuous(continuous);
    GameObject* ball = MakeObject(s, "Ball", {0, 5.3f}, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.2f);
    auto* ballBody = ball->GetComponent<Rigidbody2D>();
    ballBody->SetGravityScale(0);
    // 1.2 units a step: from 0.5 above the plank to 0.7 below it in its fifth step.
    ballBody->SetVelocity({0, -60});
    Step(e, 6);
    // The plank is knocked away too: where the ball ended up relative to it.
    return ballBody->Position().y - plankBody->Position().y;
}

TEST(Rigidbody2DTest, ContinuousBodyIsNotTunnelledByAFastBody) {
    EXPECT_LT(BallAfterHittingPlank(false), 0.0f);
    EXPECT_GT(BallAfterHittingPlank(true), 0.0f);
}

}  // namespace
}  // namespace lh::test

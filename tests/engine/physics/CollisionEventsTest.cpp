/*
 * Drops bodies onto a static floor or through a trigger zone and checks which enter and exit
 * events each side hears. A ContactLog added to an object turns the callbacks it receives into
 * strings; the tests run a set number of 0.02-second steps and then compare the whole list, so a
 * missing, repeated or misordered event fails. The enter payloads are kept as well, for checks on
 * sides, normals and velocities. Step counts matter: each run has to be long enough for the fall
 * it waits for.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/ICollisionListener2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace lh::test {
namespace {

// Records what it hears as "enter Ground", "trigger exit Ball", ...
class ContactLog : public Component, public ICollisionListener2D {
public:
    std::vector<std::string> events;
    // Grows on collision enters alone, so its indexes stop matching those of events once an exit
    // or a trigger event has been logged.
    std::vector<Collision2D> collisions;
    // Turns the other side static on a trigger enter: Box2D aborts if that happens inside the step.
    bool freezeOnTrigger = false;

    void OnCollisionEnter2D(const Collision2D& c) override {
        // The name comes from the collider's own object, not from the body that carries it, so a
        // child collider of a compound body is logged under the child's name.
        events.push_back("enter " + c.collider->gameObject().Name());
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        events.push_back("exit " + c.collider->gameObject().Name());
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        events.push_back("trigger enter " + other->gameObject().Name());
        // A collider that reports no attached body is skipped, since there is nothing to freeze.
        if (freezeOnTrigger && other->attachedRigidbody())
            other->attachedRigidbody()->SetBodyType(RigidbodyType2D::Static);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        events.push_back("trigger exit " + other->gameObject().Name());
    }
};

using Events = std::vector<std::string>;

TEST(CollisionEventsTest, TriggerEnterAndExitAreDispatchedAfterTheStep) {
    Engine e;
    Scene& s = e.scene();
    GameObject* zone = MakeObject(s, "Zone", {0, 0}, std::nullopt);
    AddBox(zone, {4, 1}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = MakeObject(s, "Ball", {0, 3}, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.25f);
    auto* ballLog = ball->AddComponent<ContactLog>();

    // 60 steps are 1.2 seconds of falling, enough for the ball to cross the zone's band from y =
    // 0.5 down to y = -0.5 and leave it below, so both events are due.
    Step(e, 60);
    EXPECT_EQ(zoneLog->events, (Events{"trigger enter Ball", "trigger exit Ball"}));
    EXPECT_EQ(ballLog->events, (Events{"trigger enter Zone", "trigger exit Zone"}));
    EXPECT_LT(ball->transform().Position().y, -1);

    // Changing a body from the handler is allowed: it runs outside the step.
    GameObject* second = MakeObject(s, "Second", {1, 3}, RigidbodyType2D::Dynamic);
    AddCircle(second, 0.25f);
    zoneLog->freezeOnTrigger = true;
    Step(e, 60);
    EXPECT_EQ(second->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Static);
    // The circle of radius 0.25 first touches the zone, whose top is at 0.5, with its centre near
    // y = 0.75. Bounds of 0 and 1 leave room for the distance covered within one step before the
    // freeze.
    EXPECT_GT(second->transform().Position().y, 0);
    EXPECT_LT(second->transform().Position().y, 1);
}

TEST(CollisionEventsTest, CollisionReportsBothSidesAndCompoundBodies) {
    Engine e;
    Scene& s = e.scene();
    BoxCollider2D* ground = MakeGround(s);
    auto* groundLog = ground->gameObject().AddComponent<ContactLog>();
    GameObject* cart = MakeObject(s, "Cart", {0, 2}, RigidbodyType2D::Dynamic);
    auto* cartLog = cart->AddComponent<ContactLog>();
    // Foot gets no Rigidbody2D, so its box joins the body of its parent Cart.
    GameObject* foot = MakeObject(s, "Foot", {0, 1}, std::nullopt, &cart->transform());
    AddBox(foot, {1, 0.5f});
    auto* footLog = foot->AddComponent<ContactLog>();

    Step(e, 60);
    EXPECT_EQ(groundLog->events, Events{"enter Foot"});
    EXPECT_EQ(footLog->events, Events{"enter Ground"});
    // Cart has no collider itself; it hears the landing because it holds the body that Foot's box
    // belongs to.
    EXPECT_EQ(cartLog->events, Events{"enter Ground"});
    const Collision2D& c = footLog->collisions.at(0);
    // In a listener's view, collider and rigidbody are the far side, while otherCollider and
    // otherRigidbody are its own.
    EXPECT_EQ(c.collider, ground);
    EXPECT_EQ(c.otherCollider->gameObject().Name(), "Foot");
    EXPECT_EQ(c.otherRigidbody, cart->GetComponent<Rigidbody2D>());
    // Ground was made without a Rigidbody2D, so there is no component to report for it.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_GT(c.contactCount, 0);
    EXPECT_NEAR(c.normal.y, 1, 1e-4f);  // from the ground up to the foot
    // Relative velocity is the far side's minus the listener's: the floor stands still and Foot
    // falls faster than 3, which gives more than +3 for Foot and less than -3 for Ground.
    EXPECT_GT(c.relativeVelocity.y, 3);
    EXPECT_LT(groundLog->collisions.at(0).relativeVelocity.y, -3);

    cart->transform().SetPosition({0, 5, 0});
    // Two steps are enough to report the lost contact and too few for the cart to land again,
    // which would log another enter.
    Step(e, 2);
    EXPECT_EQ(footLog->events, (Events{"enter Ground", "exit Ground"}));
    EXPECT_EQ(groundLog->events, (Events{"enter Foot", "exit Foot"}));
}

TEST(CollisionEventsTest, PiecesOfOneColliderReportOnce) {
    Engine e;
    Scene& s = e.scene();
    MakeGround(s);
    GameObject* u = MakeObject(s, "U", {0, 1}, RigidbodyType2D::Dynamic);
    PolygonCollider2DDef def;
    // A U with a flat base 3 wide and two legs around a notch; the notch makes it concave, so it
    // cannot be one convex shape.
    def.points = {{-1.5f, 0}, {1.5f, 0}, {1.5f, 2}, {0.5f, 2}, {0.5f, 1}, {-0.5f, 1}, {-0.5f, 2}, {-1.5f, 2}};
    u->AddComponent<PolygonCollider2D>(def);
    auto* log = u->AddComponent<ContactLog>();
    Step(e, 60);
    // Guards the point of the test: with a single piece, one enter event would prove nothing about
    // merging.
    EXPECT_GT(u->GetComponent<PolygonCollider2D>()->Pieces().size(), 1u);
    EXPECT_EQ(log->events, Events{"enter Ground"});
}

TEST(CollisionEventsTest, DestroyedSidesAreNotReported) {
    Engine e;
    Scene& s = e.scene();
    MakeGround(s);
    GameObject* ball = MakeObject(s, "Ball", {0, 1}, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.5f);
    auto* groundLog = s.Find("Ground")->AddComponent<ContactLog>();
    Step(e, 40);
    EXPECT_EQ(groundLog->events, Events{"enter Ball"});
    s.Destroy(ball);
    // Gives an exit the chance to arrive after the ball is gone; the list must still end with the
    // enter.
    Step(e, 3);
    EXPECT_EQ(groundLog->events, Events{"enter Ball"});
}

// A compound body's listeners are found again when its own hierarchy changes: one added to the
// body's object after a first landing hears the next, one destroyed hears no more, and objects
// made elsewhere in the scene in between change nothing.
TEST(CollisionEventsTest, ListenersFollowTheirBodysHierarchy) {
    Engine e;
    Scene& s = e.scene();
    MakeGround(s);
    GameObject* cart = MakeObject(s, "Cart", {0, 2}, RigidbodyType2D::Dynamic);
    GameObject* foot = MakeObject(s, "Foot", {0, 1}, std::nullopt, &cart->transform());
    AddBox(foot, {1, 0.5f});
    auto* footLog = foot->AddComponent<ContactLog>();
    // One call breaks the resting contact and lets the cart land again, so a listener present
    // throughout gains exactly one exit and one enter.
    auto lift = [&] {
        cart->transform().SetPosition({0, 3, 0});
        Step(e, 60);
        MakeObject(s, "Elsewhere", {20, 20}, std::nullopt);
    };
    Step(e, 60);
    EXPECT_EQ(footLog->events, Events{"enter Ground"});
    auto* cartLog = cart->AddComponent<ContactLog>();
    lift();
    EXPECT_EQ(cartLog->events, (Events{"exit Ground", "enter Ground"}));
    s.Destroy(footLog);
    auto* later = cart->AddComponent<ContactLog>();
    lift();
    EXPECT_EQ(cartLog->events, (Events{"exit Ground", "enter Ground", "exit Ground", "enter Ground"}));
    // Added after the first lift, this log holds one pair where cartLog holds two.
    EXPECT_EQ(later->events, (Events{"exit Ground", "enter Ground"}));
}

}  // namespace
}  // namespace lh::test

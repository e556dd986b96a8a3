/*
 * Builds box bodies on circle wheels, steps the engine and reads the results back from joints,
 * bodies and transforms. BuildCar assembles a two-wheeled car for the first test, which runs it
 * with the wheels parented to the body and again with them as roots. The second test wires a
 * single wheel by hand, because it takes the wheel's body away and gives it back while the joint
 * exists. Connection after such a change is checked after a step, since the step is where the
 * joint gets the chance to be built.
 */
#include <gtest/gtest.h>

#include "engine/physics/WheelJoint2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace lh::test {
namespace {

// Borrowed pointers; the objects belong to the scene. joints[i] and wheels[i] describe the same
// wheel, with index 0 at x = -0.8 and index 1 at x = 0.8.
struct Car {
    GameObject* body;
    std::vector<WheelJoint2D*> joints;
    std::vector<Rigidbody2D*> wheels;
};

// A 2x0.5 box on two wheels of radius 0.4, the wheels as children of the body or as roots.
Car BuildCar(Scene& s, bool wheelsAsChildren, const WheelJoint2DDef& base) {
    Car car;
    // The height fits the anchors: 1.1 - 0.7 = 0.4 is the wheel centre, and a radius of 0.4 then
    // just touches ground at y = 0. Changing one of these numbers alone would start the car with
    // its suspension strained or its wheels off the ground.
    car.body = MakeObject(s, "Car", {0, 1.1f}, RigidbodyType2D::Dynamic);
    AddBox(car.body, {2, 0.5f});
    car.body->GetComponent<Rigidbody2D>()->SetMass(4);
    for (float x : {-0.8f, 0.8f}) {
        GameObject* w = MakeObject(s, "Wheel", {x, 0.4f}, RigidbodyType2D::Dynamic,
                                   wheelsAsChildren ? &car.body->transform() : nullptr);
        CircleCollider2DDef def;
        def.radius = 0.4f;
        def.material.friction = 1;
        w->AddComponent<CircleCollider2D>(def);
        // Each wheel works on its own copy of base, so the shared motor and suspension settings
        // stay while body and anchor differ.
        WheelJoint2DDef jd = base;
        jd.connectedBody = w->GetComponent<Rigidbody2D>();
        jd.anchor = {x, -0.7f};
        car.wheels.push_back(jd.connectedBody);
        car.joints.push_back(car.body->AddComponent<WheelJoint2D>(jd));
    }
    return car;
}

// A positive speed turns the wheels counterclockwise, which pushes the car to the left on the
// ground. Read as degrees, 360 is one turn a second, about 2.5 units of travel at radius 0.4, so
// the 2 seconds of 100 steps could cover about 5; the bound of -2 leaves room for getting up to
// speed.
TEST(WheelJoint2DTest, PositiveMotorSpeedRollsTheCarTowardsNegativeX) {
    for (bool children : {false, true}) {
        SCOPED_TRACE(children ? "wheels as children" : "wheels as roots");
        Engine e;
        Scene& s = e.scene();
        MakeGround(s, 200);
        WheelJoint2DDef jd;
        jd.useMotor = true;
        jd.motorSpeed = 360;
        jd.maxMotorTorque = 100;
        jd.suspension.frequency = 8;
        Car car = BuildCar(s, children, jd);
        for (WheelJoint2D* j : car.joints) EXPECT_TRUE(j->IsConnected());
        Step(e, 100);
        EXPECT_LT(car.body->transform().Position().x, -2);
        EXPECT_NEAR(car.body->transform().Position().y, 1.1f, 0.15f);
        for (size_t i = 0; i < car.joints.size(); ++i) {
            EXPECT_NEAR(car.joints[i]->JointSpeed(), 360, 20);
            EXPECT_GT(car.wheels[i]->AngularVelocity(), 0);
            // Suspension compressed a little under the body's weight, wheel still under its anchor.
            EXPECT_LT(std::abs(car.joints[i]->JointTranslation()), 0.2f);
            EXPECT_NEAR(car.wheels[i]->gameObject().transform().Position().x,
                        car.body->transform().Position().x + (i == 0 ? -0.8f : 0.8f), 0.1f);
            // A wheel under the moving body still shows exactly where its own body is.
            EXPECT_NEAR(car.wheels[i]->gameObject().transform().Position().x, car.wheels[i]->Position().x,
                        1e-4f);
            EXPECT_NEAR(car.wheels[i]->gameObject().transform().Rotation(), car.wheels[i]->Rotation(), 1e-3f);
        }
    }
}

TEST(WheelJoint2DTest, JointWaitsForBothBodiesAndFollowsThem) {
    Engine e;
    Scene& s = e.scene();
    MakeGround(s, 200);
    GameObject* body = MakeObject(s, "Car", {0, 1.1f}, RigidbodyType2D::Dynamic);
    AddBox(body, {2, 0.5f});
    body->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);  // balanced on one wheel
    GameObject* wheel = MakeObject(s, "Wheel", {0, 0.4f}, std::nullopt);
    AddCircle(wheel, 0.4f);
    WheelJoint2DDef jd;
    jd.anchor = {0, -0.7f};
    // No connected body is set yet, so the component exists without a working joint.
    auto* joint = body->AddComponent<WheelJoint2D>(jd);
    EXPECT_FALSE(joint->IsConnected());
    auto* wheelBody = wheel->AddComponent<Rigidbody2D>();
    joint->SetConnectedBody(wheelBody);
    Step(e, 1);
    EXPECT_TRUE(joint->IsConnected());

    // The wheel's body goes away and comes back: the joint is rebuilt.
    wheelBody->SetEnabled(false);
    // The loss shows at once, without a step, whereas the rebuild below is checked after one.
    EXPECT_FALSE(joint->IsConnected());
    wheelBody->SetEnabled(true);
    Step(e, 1);
    EXPECT_TRUE(joint->IsConnected());
    joint->SetUseMotor(true);
    // The opposite sign to the first test, so the car must now move towards positive x.
    joint->SetMotorSpeed(-360);
    joint->SetMaxMotorTorque(100);
    Step(e, 50);
    EXPECT_GT(body->transform().Position().x, 0.5f);
    EXPECT_LT(joint->JointSpeed(), 0);

    // Destroying the wheel takes its body along, and from here on the test no longer touches
    // wheelBody. The joint component survives and must report a speed of 0.
    s.Destroy(wheel);
    Step(e, 1);
    EXPECT_FALSE(joint->IsConnected());
    EXPECT_FLOAT_EQ(joint->JointSpeed(), 0);
}

}  // namespace
}  // namespace lh::test

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "game/vehicle/VehicleMoveInput.h"
#include "tests/game/vehicle/VehicleScene.h"

using namespace lh;
using namespace lh::test;

namespace {

constexpr float kStep = 0.02f;

// Runs the first frame, so the controller has collected its wheels, without a physics step.
void StartControllers(VehicleScene& v) {
    v.harness.Advance(1);
    ASSERT_EQ(v.harness.engine().time().FixedDeltaTime(), kStep);
}

// The traction force from a sequence of root moves per step, with a target speed.
struct ForceCase {
    const char* label;
    float torque;
    std::vector<float> moveX;  // root x change before each step
    std::vector<float> expected;
};

class TractionForceTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(TractionForceTest, FollowsTheSpeedErrorAndItsChangeClampedToOne) {
    const ForceCase& c = GetParam();
    VehicleScene v;
    LevelVehicle* level = v.Spawn(BaseText(), {0, 50, 0});
    StartControllers(v);
    level->Torque()->SetTorque(c.torque);
    auto& control = VehicleScene::Control(*level);
    Transform& root = level->Vehicle()->transform();
    for (size_t i = 0; i < c.moveX.size(); ++i) {
        root.SetPosition(root.Position() + Vec3{c.moveX[i], 0, 0});
        EXPECT_NEAR(control.NormalizedAntiSlipForce(kStep), c.expected[i], 1e-4f) << "step " << i;
    }
}

// Speed towards -x of a move dx in one step: -dx / 0.02.
INSTANTIATE_TEST_SUITE_P(
    Cases, TractionForceTest,
    ::testing::Values(ForceCase{"StandingStill", 0, {0, 0}, {0, 0}},
                      ForceCase{"TargetFromRest", 100, {0, 0}, {0.1f, 0.1f}},
                      // 1 m/s towards -x, target 1: no error, then the rise of speed counts.
                      ForceCase{"OnTarget", 100, {-0.02f, -0.02f}, {0.5f, 0}},
                      // 3 m/s against a target of 1: the rise first, then -0.2.
                      ForceCase{"FasterThanTheTarget", 100, {-0.06f, -0.06f}, {1, -0.2f}},
                      ForceCase{"FarTooFastIsClamped", 0, {-1, -1}, {1, -1}},
                      ForceCase{"ReverseTarget", -500, {0}, {-0.5f}}),
    [](const auto& info) { return info.param.label; });

// Total x momentum of the vehicle's bodies.
float MomentumX(LevelVehicle& level) {
    float p = 0;
    for (Rigidbody2D* b : level.Vehicle()->gameObject().GetComponentsInChildren<Rigidbody2D>())
        p += b->Mass() * b->Velocity().x;
    return p;
}

// Runs the same scene twice, the second with one extra traction force; the momentum it added.
float ExtraMomentumFromForce(bool onGround, float force) {
    VehicleScene a, b;
    LevelVehicle* la = nullptr;
    LevelVehicle* lb = nullptr;
    for (auto [scene, level] : {std::pair{&a, &la}, std::pair{&b, &lb}}) {
        // Frictionless, so that the push is not taken up by the ground.
        if (onGround) scene->Ground({0, 0}, 40, 0, 0);
        *level = scene->Spawn(BaseText(), {0, onGround ? kBaseRideHeight - 0.05f : 50, 0});
        scene->harness.AdvanceSeconds(onGround ? 1.0f : 0.1f);
    }
    VehicleScene::Control(*lb).UpdateForce(force);
    a.harness.Advance(2);
    b.harness.Advance(2);
    return MomentumX(*lb) - MomentumX(*la);
}

TEST(WheelForceTest, TouchingWheelsArePushedTowardsMinusXByTheirAntiSlipPower) {
    // Two touching WheelType1 (anti-slip 4.5) for one 0.02 s step: 2 * 4.5 * 0.5 * 0.02 N s.
    EXPECT_NEAR(ExtraMomentumFromForce(true, 0.5f), -0.09f, 0.015f);
}

TEST(WheelForceTest, WheelsInTheAirGetNothing) {
    EXPECT_NEAR(ExtraMomentumFromForce(false, 1), 0, 1e-5f);
}

// A wheel teleported 0.3 below its socket, with the chassis held still, no gravity and the
// suspension spring off, so that only the travel limit moves the wheel.
float DropAfterTwoSteps(bool touching) {
    VehicleScene v(kStep);
    v.world().SetGravity({0, 0});
    LevelVehicle* level = v.Spawn(BaseText(), {0, 5, 0});
    VehicleScene::Body(*level).SetBodyType(RigidbodyType2D::Static);
    for (const auto& joint : VehicleScene::Assembly(*level).WheelColliders()) joint->SetSuspension({0, 0});
    StartControllers(v);
    const auto& wheel = VehicleScene::Control(*level).Wheels().front();
    Transform& socket = wheel.anchor->transform();
    Rigidbody2D& body = *wheel.body;
    body.transform().SetPosition(socket.Position() - Vec3{0, 0.3f, 0});
    const float radius = 0.57f;
    if (touching) v.Ground({socket.Position().x, socket.Position().y - 0.3f - radius + 0.01f}, 0.5f);
    v.harness.Advance(2);  // two physics steps: the contact appears, then the wheel is held
    return (socket.Position() - Vec3(body.Position())).y;
}

TEST(SuspensionTravelTest, TouchingWheelHangsNoFurtherThanTheLimit) {
    EXPECT_NEAR(DropAfterTwoSteps(true), 0.1f, 1e-3f);
}

TEST(SuspensionTravelTest, WheelInTheAirIsNotHeld) {
    EXPECT_NEAR(DropAfterTwoSteps(false), 0.3f, 1e-3f);
}

class DriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(v.loaded);
        v.Ground({-40, 0}, 120);
        level = v.Spawn(BaseText(), {0, kBaseRideHeight, 0});
    }
    Vec2 RootPosition() const { return level->Vehicle()->transform().Position().xy(); }

    VehicleScene v;
    LevelVehicle* level = nullptr;
};

TEST_F(DriveTest, BaseVehicleRestsSolidlyOnLevelGround) {
    v.harness.AdvanceSeconds(2);
    Rigidbody2D& body = VehicleScene::Body(*level);
    EXPECT_NEAR(body.Velocity().Length(), 0, 0.02f);
    EXPECT_NEAR(body.Rotation(), 0, 1.0f);
    // The suspension gives a little under the truck's weight.
    EXPECT_NEAR(RootPosition().y, kBaseRideHeight, 0.15f);
}

TEST_F(DriveTest, FullTorqueDrivesTowardsMinusXAtTheConvertedSpeed) {
    v.harness.AdvanceSeconds(0.5f);
    const float maxSpeed = level->MaxSpeed()->MaxSpeed();
    level->Torque()->SetTorque(maxSpeed);
    v.harness.AdvanceSeconds(4);
    const Vec2 before = RootPosition();
    v.harness.AdvanceSeconds(1);
    const float groundSpeed = (before.x - RootPosition().x) / 1.0f;
    EXPECT_NEAR(groundSpeed, PhysicsVehicleSpeedControl::Torque2Speed * maxSpeed, 0.1f * groundSpeed);
    EXPECT_NEAR(VehicleScene::Assembly(*level).CurrentSpeed(), maxSpeed, 1);
    EXPECT_NEAR(RootPosition().y, before.y, 0.05f);
}

TEST_F(DriveTest, ReleasingEasesTheMotorsDownAtTheEngineRate) {
    level->Torque()->SetTorque(level->MaxSpeed()->MaxSpeed());
    v.harness.AdvanceSeconds(3);
    level->Torque()->SetTorque(0);
    LevelVehicleAssembly& assembly = VehicleScene::Assembly(*level);
    const float frame = 1.0f / 60;
    float expected = assembly.CurrentSpeed();
    for (int i = 0; i < 60; ++i) {
        v.harness.Advance(1);
        expected *= 1 - frame * assembly.Acceleration();
        ASSERT_NEAR(assembly.CurrentSpeed(), expected, 1e-2f) << i;
        for (const auto& joint : assembly.WheelColliders())
            ASSERT_FLOAT_EQ(joint->MotorSpeed(), assembly.CurrentSpeed());
    }
    v.harness.AdvanceSeconds(4);
    EXPECT_NEAR(VehicleScene::Body(*level).Velocity().x, 0, 0.1f);
}

TEST_F(DriveTest, NegativeTorqueDrivesTowardsPlusX) {
    level->Torque()->SetTorque(-level->MaxSpeed()->MaxSpeed());
    v.harness.AdvanceSeconds(3);
    EXPECT_GT(RootPosition().x, 5);
}

TEST(RampTest, BaseVehicleClimbsATwentyDegreeRamp) {
    VehicleScene v;
    v.Ground({2, 0}, 10);
    // The ramp rises towards -x from x = -2.
    const float degrees = -20;
    const Vec2 dir{-std::cos(20 * kDeg2Rad), std::sin(20 * kDeg2Rad)};
    v.Ground(Vec2{-2, 0} + dir * 10, 20, degrees);
    LevelVehicle* level = v.Spawn(BaseText(), {3, kBaseRideHeight, 0});
    level->Torque()->SetTorque(level->MaxSpeed()->MaxSpeed());
    v.harness.AdvanceSeconds(5);
    const Vec2 p = level->Vehicle()->transform().Position().xy();
    // Along the ramp and well up it, still upright on it.
    EXPECT_LT(p.x, -8);
    EXPECT_GT(p.y, kBaseRideHeight + 2.5f);
    EXPECT_NEAR(level->Vehicle()->transform().Rotation(), degrees, 8);
}

TEST(LevelVehicleTest, NothingBeforeInitialize) {
    VehicleScene v;
    auto* level = v.scene().CreateGameObject("LevelVehicle")->AddComponent<LevelVehicle>();
    EXPECT_EQ(level->Vehicle(), nullptr);
    EXPECT_EQ(level->Torque(), nullptr);
    EXPECT_EQ(level->MaxSpeed(), nullptr);
}

TEST(LevelVehicleTest, BuildsAtTheTargetAndOffersTheRootsTorqueAndTopSpeed) {
    VehicleScene v;
    LevelVehicle* level = v.Spawn(BaseText(), {3, 4, 0}, 10);
    ASSERT_NE(level->Vehicle(), nullptr);
    EXPECT_EQ(level->Vehicle()->transform().Position(), (Vec3{3, 4, 0}));
    EXPECT_FLOAT_EQ(level->Vehicle()->transform().Rotation(), 10);
    EXPECT_EQ(dynamic_cast<LevelVehicleAssembly*>(level->Torque()), &VehicleScene::Assembly(*level));
    EXPECT_FLOAT_EQ(level->MaxSpeed()->MaxSpeed(), 500);
    v.scene().Destroy(&level->Vehicle()->gameObject());
    EXPECT_EQ(level->Torque(), nullptr);
}

TEST(LevelVehicleTest, TextWithoutAnEngineGivesZeroTopSpeed) {
    VehicleScene v;
    LevelVehicle* level = v.Spawn(AssemblyText({{PartType::Frame, "Frame2wSoft"}}), {});
    ASSERT_NE(level->MaxSpeed(), nullptr);
    EXPECT_EQ(level->MaxSpeed()->MaxSpeed(), 0);
}

// Presses and releases of the two buttons, and the input after each.
struct MoveCase {
    const char* label;
    std::vector<char> actions;  // L/R press, l/r release
    std::vector<float> values;
};

class VehicleMoveInputTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(VehicleMoveInputTest, LastPressedButtonWinsAndOnlyItsReleaseStops) {
    TestHarness harness;
    auto* input = harness.scene().CreateGameObject("Buttons")->AddComponent<VehicleMoveInput>();
    EXPECT_EQ(input->MoveInput(), 0);
    const MoveCase& c = GetParam();
    for (size_t i = 0; i < c.actions.size(); ++i) {
        switch (c.actions[i]) {
            case 'L':
                input->LeftDown();
                break;
            case 'R':
                input->RightDown();
                break;
            case 'l':
                input->LeftUp();
                break;
            default:
                input->RightUp();
                break;
        }
        EXPECT_EQ(input->MoveInput(), c.values[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleMoveInputTest,
    ::testing::Values(MoveCase{"LeftAlone", {'L', 'l'}, {1, 0}}, MoveCase{"RightAlone", {'R', 'r'}, {-1, 0}},
                      MoveCase{"LeftThenRightThenReleases", {'L', 'R', 'l', 'r'}, {1, -1, -1, 0}},
                      MoveCase{"ReleaseWithoutPress", {'l', 'r'}, {0, 0}}),
    [](const auto& info) { return info.param.label; });

}  // namespace

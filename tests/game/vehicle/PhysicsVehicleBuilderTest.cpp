/*
 * Builds vehicles from assembly texts and checks the mounted parts, the wheel joints and the
 * engine figures. Each mounted wheel gives one motorised joint on the root object, while top speed
 * and acceleration come from the cabin. Build returns the assembly component, and the tests reach
 * sockets and connectors from there through the socket registry. The motor tests call SetTorque
 * once and then StepMotors by hand without running physics, so only the easing decides the speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/constructor/LevelVehiclePartSocketsSystem.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/vehicle/VehicleWheelsSettings.h"
#include "tests/game/vehicle/VehicleScene.h"

using namespace lh;
using namespace lh::test;

namespace {

class PhysicsVehicleBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(v.loaded); }

    // Gives null when the builder returns no vehicle. The vehicle stays in the fixture's scene, so
    // a test that builds many has to destroy them itself.
    LevelVehicleAssembly* Build(const std::string& text) {
        PlayLevelVehicle* vehicle = v.builder.BuildVehicle(text);
        return vehicle ? vehicle->GetComponent<LevelVehicleAssembly>() : nullptr;
    }
    // The wheel connectors of the mounted wheels, in socket order.
    static std::vector<VehiclePartConnector*> WheelConnectors(LevelVehicleAssembly& root) {
        std::vector<VehiclePartConnector*> out;
        // Empty sockets have no connector and are skipped, which lets the result be compared with
        // WheelColliders index by index.
        for (VehiclePartSocket* s :
             root.GetComponent<LevelVehiclePartSocketsSystem>()->GetAllPartSockets(PartType::Wheel))
            if (s->Connector()) out.push_back(s->Connector());
        return out;
    }

    VehicleScene v;
};

TEST_F(PhysicsVehicleBuilderTest, BaseTextBuildsTwoMotorisedJointsAtTheWheelConnectors) {
    LevelVehicleAssembly* root = Build(BaseText());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->PartName(), "PlayLevelVehicle");
    const std::vector<VehiclePartConnector*> wheels = WheelConnectors(*root);
    ASSERT_EQ(wheels.size(), 2u);
    ASSERT_EQ(root->WheelColliders().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        WheelJoint2D* joint = root->WheelColliders()[i].Get();
        ASSERT_NE(joint, nullptr);
        // The joint sits on the root and the wheel is only its connected body, so the anchor below
        // is measured from the root.
        EXPECT_EQ(&joint->gameObject(), &root->gameObject());
        EXPECT_TRUE(joint->UseMotor());
        // The root is built without rotation, so the plain difference of the two world positions
        // is already the local anchor.
        EXPECT_NEAR(joint->Anchor().x, wheels[i]->Position().x - root->transform().Position().x, 1e-5f);
        EXPECT_FLOAT_EQ(joint->Anchor().y, -1.5f);
        EXPECT_EQ(joint->ConnectedBody(), wheels[i]->Owner->GetComponent<Rigidbody2D>());
        // The catalogue puts every axle on its joint's anchor.
        EXPECT_NEAR(joint->ConnectedAnchor().Length(), 0, 1e-4f);
    }
    // Equal anchors would mean that both joints were made for the same socket.
    EXPECT_NE(root->WheelColliders()[0]->Anchor().x, root->WheelColliders()[1]->Anchor().x);
    // The engine comes from the cabin.
    EXPECT_FLOAT_EQ(root->MaxSpeed(), 500);
    // The easing cases below depend on this rate: a step of 0.02 s covers 0.02 * 10 = 0.2 of the
    // way to the target.
    EXPECT_FLOAT_EQ(root->Acceleration(), 10);
}

TEST_F(PhysicsVehicleBuilderTest, MountedPartsHangUnderTheirSocketsWithConnectorsOnThem) {
    LevelVehicleAssembly* root = Build(BaseText());
    auto* registry = root->GetComponent<LevelVehiclePartSocketsSystem>();
    const std::vector<VehiclePartSocket*> sockets = registry->GetAllPartSockets();
    // One socket is for the frame, one for the cabin and two are for wheels, and the expected
    // names rely on the registry giving them in that order.
    ASSERT_EQ(sockets.size(), 4u);
    const std::vector<std::string> expected = {"Frame2wSoft", "CabineType1", "WheelType1", "WheelType1"};
    for (size_t i = 0; i < sockets.size(); ++i) {
        VehiclePartConnector* c = sockets[i]->Connector();
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->PartName, expected[i]);
        // A part is a child of its socket and not directly of the root, so it follows the vehicle
        // through the whole chain of parents.
        EXPECT_EQ(c->Owner->transform().Parent(), &sockets[i]->transform());
        EXPECT_NEAR((c->Position() - sockets[i]->Position()).Length(), 0, 1e-5f);
    }
    // Moving the root takes the whole vehicle along.
    const Vec3 before = sockets[3]->Connector()->Position();
    root->transform().SetPosition({10, 5, 0});
    // The new root position is added as if it were an offset, which works because the vehicle was
    // built at the origin.
    EXPECT_NEAR((sockets[3]->Connector()->Position() - (before + Vec3{10, 5, 0})).Length(), 0, 1e-4f);
}

TEST_F(PhysicsVehicleBuilderTest, EmptyWheelSocketBuildsOneJointFewer) {
    // An entry with an empty name leaves its socket free, and the build goes on without it.
    LevelVehicleAssembly* root = Build(AssemblyText({{PartType::Frame, "Frame2wSoft"},
                                                     {PartType::Cabin, "CabineType1"},
                                                     {PartType::Wheel, "WheelType1"},
                                                     {PartType::Wheel, ""}}));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->WheelColliders().size(), 1u);
}

TEST_F(PhysicsVehicleBuilderTest, PartWithoutAFreeSocketOfItsKindStaysLooseAndUnparented) {
    // The frame has two wheel sockets and one cabin socket, so the third wheel and the second
    // cabin find theirs taken. Parts are mounted in the order of the text, which is why the later
    // ones stay loose.
    LevelVehicleAssembly* root = Build(AssemblyText({{PartType::Frame, "Frame2wSoft"},
                                                     {PartType::Wheel, "WheelType1"},
                                                     {PartType::Wheel, "WheelType1"},
                                                     {PartType::Wheel, "WheelType3"},
                                                     {PartType::Cabin, "CabineType1"},
                                                     {PartType::Cabin, "CabineType2"}}));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->WheelColliders().size(), 2u);
    std::vector<std::string> loose;
    // A mounted part has its socket as parent, so a part without a parent is loose. The root has
    // no parent either and must be left out by hand.
    for (auto* part : v.scene().FindObjectsOfType<PhysicsVehiclePart>())
        if (part != root && !part->transform().Parent()) loose.push_back(part->PartName());
    EXPECT_EQ(loose, (std::vector<std::string>{"WheelType3", "CabineType2"}));
    // The first cabin mounted gives the engine.
    EXPECT_FLOAT_EQ(root->MaxSpeed(), 500);
}

TEST_F(PhysicsVehicleBuilderTest, WithoutAnEnginePartTheVehicleHasNoSpeed) {
    LevelVehicleAssembly* root = Build(AssemblyText({{PartType::Frame, "Frame2wSoft"},
                                                     {PartType::Wheel, "WheelType1"},
                                                     {PartType::Wheel, "WheelType1"}}));
    EXPECT_EQ(root->WheelColliders().size(), 2u);
    EXPECT_EQ(root->MaxSpeed(), 0);
    EXPECT_EQ(root->Acceleration(), 0);
    root->SetTorque(100);
    // With an acceleration of 0 the eased share is clamp(1 * 0, 0, 1) = 0, so even a full second
    // leaves the speed at 0.
    root->StepMotors(1);
    EXPECT_EQ(root->CurrentSpeed(), 0);
}

// The motor easing: t = clamp(dt * acceleration, 0, 1) towards the target.
struct EasingCase {
    const char* label;
    float dt;
    float torque;
    int steps;
    // The speed after all steps, expected of the assembly and of every wheel motor alike.
    float expected;
};

// Joins the builder fixture, for Build and its SetUp, with the parameter interface that supplies
// GetParam.
class MotorEasingTest : public PhysicsVehicleBuilderTest, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(MotorEasingTest, MotorsFollowTheTargetAtTheEngineRate) {
    const EasingCase& c = GetParam();
    LevelVehicleAssembly* root = Build(BaseText());
    root->SetTorque(c.torque);
    for (int i = 0; i < c.steps; ++i) root->StepMotors(c.dt);
    EXPECT_NEAR(root->CurrentSpeed(), c.expected, 1e-3f);
    for (const auto& joint : root->WheelColliders()) EXPECT_NEAR(joint->MotorSpeed(), c.expected, 1e-3f);
}

// The base cabin's rate is 10, so 0.02 s gives t = 0.2 and moves 0 to 20, and a second step adds
// (100 - 20) * 0.2 to reach 36. A frame of 0.6 s gives 6, which is clamped to 1 and lands on the
// target without overshooting. The reverse case is -500 * 0.2 = -100.
INSTANTIATE_TEST_SUITE_P(Cases, MotorEasingTest,
                         ::testing::Values(EasingCase{"FirstSmallStep", 0.02f, 100, 1, 20},
                                           EasingCase{"TwoSmallSteps", 0.02f, 100, 2, 20 + 80 * 0.2f},
                                           EasingCase{"LongFrameJumpsToTheTarget", 0.6f, 100, 1, 100},
                                           EasingCase{"Reverse", 0.02f, -500, 1, -100},
                                           EasingCase{"ZeroFrame", 0, 100, 1, 0}),
                         [](const auto& info) { return info.param.label; });

TEST_F(PhysicsVehicleBuilderTest, ReleasingEasesTheMotorsBackAtTheSameRate) {
    LevelVehicleAssembly* root = Build(BaseText());
    root->SetTorque(100);
    // This long step is clamped to the full way and brings the motors to 100, so the short step
    // after the release leaves 100 - 100 * 0.2 = 80.
    root->StepMotors(0.6f);
    root->SetTorque(0);
    root->StepMotors(0.02f);
    EXPECT_NEAR(root->CurrentSpeed(), 80, 1e-3f);
    root->StepMotors(0.6f);
    EXPECT_NEAR(root->CurrentSpeed(), 0, 1e-3f);
}

TEST_F(PhysicsVehicleBuilderTest, EveryCatalogueFrameAndWheelBuildsWithAxlesOnTheirAnchors) {
    for (const char* frame : {"Frame2wSoft", "Frame2wShort", "Frame2wLong", "Frame3w"}) {
        for (const char* wheel : {"WheelType1", "WheelType2", "WheelType3", "WheelType4"}) {
            SCOPED_TRACE(Cat(frame, " + ", wheel));
            // Three wheels are named for every frame. On a two-wheeled frame the third stays
            // loose, so the joints are compared with the number of wheel sockets and not with 3.
            LevelVehicleAssembly* root = Build(AssemblyText({{PartType::Frame, frame},
                                                             {PartType::Cabin, "CabineType2"},
                                                             {PartType::Wheel, wheel},
                                                             {PartType::Wheel, wheel},
                                                             {PartType::Wheel, wheel}}));
            ASSERT_NE(root, nullptr);
            const size_t sockets = root->GetComponent<LevelVehiclePartSocketsSystem>()
                                       ->GetAllPartSockets(PartType::Wheel)
                                       .size();
            EXPECT_EQ(root->WheelColliders().size(), sockets);
            for (const auto& joint : root->WheelColliders())
                EXPECT_NEAR(joint->ConnectedAnchor().Length(), 0, 1e-4f);
            // The cabin is the same in every round, so the top speed must not change with the
            // frame or the wheel.
            EXPECT_FLOAT_EQ(root->MaxSpeed(), 550);
            // Takes the vehicle out of the scene before the next combination is built.
            v.scene().Destroy(&root->gameObject());
        }
    }
}

TEST_F(PhysicsVehicleBuilderTest, WheelCollidersCarryTheMaterialOfTheirWheelSettings) {
    for (const char* wheel : {"WheelType1", "WheelType2", "WheelType3", "WheelType4"}) {
        SCOPED_TRACE(wheel);
        IVehiclePart* part = v.factory.CreateVehiclePart(PartType::Wheel, wheel, true);
        ASSERT_NE(part, nullptr);
        GameObject& go = part->Node().gameObject();
        auto* settings = go.GetComponent<VehicleWheelsSettings>();
        auto* collider = go.GetComponent<CircleCollider2D>();
        // The pointers are checked before use, since the lines below follow them without a further
        // test.
        ASSERT_TRUE(settings && collider && go.GetComponent<Rigidbody2D>());
        // Friction and bounciness are held both by the collider's material and by the wheel
        // settings, and a catalogue entry that changes one must change the other.
        EXPECT_FLOAT_EQ(collider->Material().friction, settings->Friction());
        EXPECT_FLOAT_EQ(collider->Material().bounciness, settings->Bounciness());
        EXPECT_GT(settings->AntiSlipPower(), 0);
    }
}

TEST_F(PhysicsVehicleBuilderTest, MalformedTextsBuildTheBareRoot) {
    // The texts range from empty and broken JSON to an array at the top, a part type that is not a
    // number, the root's own name used as a part, and a frame's name given with type 3. None may
    // return null: the caller still gets a root, without joints or speed.
    for (const std::string text :
         {"", "}{", "[1,2]", R"({"ConnectionModels":[{"ConnectedPartType":"x"}]})",
          R"({"ConnectionModels":[{"ConnectedPartType":0,"ConnectedPartName":"PlayLevelVehicle"}]})",
          R"({"ConnectionModels":[{"ConnectedPartType":3,"ConnectedPartName":"Frame2wSoft"}]})"}) {
        SCOPED_TRACE(text);
        LevelVehicleAssembly* root = Build(text);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->WheelColliders().empty());
        EXPECT_EQ(root->MaxSpeed(), 0);
    }
}

TEST(PhysicsVehicleBuilderNoRootTest, CatalogueWithoutAPhysicalRootBuildsNothing) {
    TestHarness harness;
    // Settings without entries hold no template for the root. Unlike a malformed text, this leaves
    // nothing to build on, so the result is null and an error is logged.
    VehiclePartsFactorySettings empty;
    VehiclePartFactory factory(empty, harness.scene());
    PhysicsVehicleBuilder builder(factory);
    LogCapture log;
    EXPECT_EQ(builder.BuildVehicle(BaseText()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no physical template 'PlayLevelVehicle'"));
}

}  // namespace

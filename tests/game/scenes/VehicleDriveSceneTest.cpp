// The test drive as a player meets it: the garage's current blueprint, complete or not, built at
// the start of the test track and driven with the screen's buttons and the arrow keys, Restart and
// Back; and every frame of the catalogue, with every wheel and every cabin, up the first ramp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Str.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/constructor/VehicleGarageModel.h"
#include "game/navigation/SceneLoader.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameServices.h"
#include "game/scenes/VehicleDriveScene.h"
#include "game/services/SoundManager.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "game/vehicle/LevelVehicleAssembly.h"
#include "game/vehicle/PlayLevelManager.h"
#include "game/vehicle/PlayLevelVehicle.h"
#include "tests/game/progress/TestDir.h"
#include "tests/game/scenes/LayoutCheck.h"

using namespace lh;

namespace {

using K = ScriptedInput::Kind;

// One assembly entry of a blueprint text.
std::string Entry(int ownerType, const std::string& owner, int type, const std::string& name) {
    return Cat(R"({"OwnerPartType":)", ownerType, R"(,"OwnerPartName":")", owner, R"(","ConnectedPartType":)",
               type, R"(,"ConnectedPartName":")", name, R"("})");
}

// A blueprint of one frame, one cabin ("" leaves its socket empty) and a wheel name per wheel
// socket of the frame ("" leaves that socket empty).
std::string Blueprint(const std::string& frame, const std::string& cabin,
                      const std::vector<std::string>& wheels) {
    std::string text =
        R"({"ConnectionModels":[)" + Entry(0, "MainBody", 2, frame) + "," + Entry(0, "MainBody", 1, cabin);
    for (const std::string& w : wheels) text += "," + Entry(2, frame, 3, w);
    return text + "]}";
}

// The game's services, a silent sound output and the test drive loaded with a blueprint as the
// garage's current one.
class VehicleDriveSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = AudioDevice::Open(harness.engine().time(), AudioBackend::Silent);
        harness.engine().SetService<AudioDevice>(device.get());
        SceneLoader::Bind(services.Container(), harness.engine().scenes());
        ASSERT_TRUE(services.Start(harness.engine(), dataDir.Path()));
        services.RegisterScenes(harness.engine());
        // The garage is another scene's business: here it only has to exist.
        if (!harness.engine().scenes().Has(SceneNames::ConstructorScene))
            harness.engine().scenes().Register(SceneNames::ConstructorScene, [](Scene&) {});
        sound = std::make_unique<SoundManager>(harness.engine(), services.Player(),
                                               SoundManager::LoadClips(LINEHAUL_ASSETS_DIR));
        sound->Initialize();
        services.Player().IsMusic.SetValue(false);
    }
    void TearDown() override {
        harness.engine().scene().Unload();
        sound.reset();
        harness.engine().SetService<AudioDevice>(nullptr);
        services.Stop(harness.engine());
    }

    // Makes the text the garage's current blueprint and opens the test drive on it.
    void Drive(const std::string& blueprint, int frames = 2) {
        GarageModel& garage = *services.Player().GarageModel;
        if (garage.Count() == 1)
            garage.SetCurrentVehicleIndex(garage.AddVehicle(std::make_shared<VehicleGarageModel>()));
        garage.CurrentVehicle()->VehicleAssembler = blueprint;
        harness.engine().scenes().LoadNow(VehicleDriveScene::Name);
        harness.Advance(frames);
    }
    Scene& scene() { return harness.scene(); }
    PlayLevelManager* Manager() { return scene().FindObjectOfType<PlayLevelManager>(); }
    PlayLevelVehicle* Vehicle() { return Manager() ? Manager()->Vehicle() : nullptr; }
    Rigidbody2D& Body() { return *Vehicle()->GetComponent<Rigidbody2D>(); }
    float Torque() { return Manager()->Torque()->Torque(); }
    float MaxSpeed() { return Manager()->MaxSpeed()->MaxSpeed(); }

    // Screen pixel of the centre of a control of the drive screen.
    Vec2 ScreenCenter(const std::string& name) {
        const RectTransform* rt = scene().Find(name)->GetComponent<RectTransform>();
        return rt->RootCanvas()->CanvasToScreen(rt->CanvasRect().Center());
    }
    void Press(const std::string& control) {
        const Vec2 at = ScreenCenter(control);
        harness.script().Add({harness.FrameNumber(), K::MouseMove, at});
        harness.script().Add({harness.FrameNumber(), K::MouseDown, at, 0});
        harness.Advance(2);
    }
    void Release(const std::string& control) {
        harness.script().Add({harness.FrameNumber(), K::MouseUp, ScreenCenter(control), 0});
        harness.Advance(2);
    }
    void Click(const std::string& control) {
        Press(control);
        harness.Advance(5);
        Release(control);
        harness.Advance(2);
    }
    void PressKey(lh::Key key, bool down) {
        harness.script().Add({harness.FrameNumber(), down ? K::KeyDown : K::KeyUp, {}, 0, key});
        harness.Advance(2);
    }

    TestDir dataDir;
    GameServices services{LINEHAUL_ASSETS_DIR};
    TestHarness harness;
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<SoundManager> sound;
};

TEST_F(VehicleDriveSceneTest, BuildsTheCurrentBlueprintWhereThePlaceholderStood) {
    GameObject* placeholder = nullptr;
    harness.engine().scenes().LoadNow(VehicleDriveScene::Name);
    placeholder = scene().Find("PlaceholderVehicle");
    ASSERT_NE(placeholder, nullptr);
    const Vec3 start = placeholder->transform().Position();
    harness.Advance(1);
    ASSERT_NE(Vehicle(), nullptr);
    EXPECT_NEAR(Vehicle()->transform().Position().x, start.x, 0.01f);
    EXPECT_NEAR(Vehicle()->transform().Position().y, start.y, 0.05f);
    // The placeholder gave its place and went; the built vehicle is the only one left.
    EXPECT_EQ(scene().Find("PlaceholderVehicle"), nullptr);
    EXPECT_EQ(scene().FindObjectsOfType<PlayLevelVehicle>().size(), 1u);
    // A fresh garage's current blueprint is the base vehicle: two wheels, the cabin's engine.
    EXPECT_EQ(Vehicle()->GetComponent<LevelVehicleAssembly>()->WheelColliders().size(), 2u);
    EXPECT_GT(MaxSpeed(), 0.0f);
    // It comes to rest on the road, upright.
    harness.AdvanceSeconds(1.5f);
    EXPECT_LT(std::abs(Body().Velocity().y), 0.05f);
    EXPECT_LT(std::abs(Body().Rotation()), 3.0f);
}

// The drive screen keeps its controls apart and on the screen in windows of 16:9, 4:3 and 21:9.
TEST_F(VehicleDriveSceneTest, TheScreenHasNoOverlapsAtCommonAspects) {
    Drive(GarageModel::BaseVehicleAssembler);
    const auto* screen = scene().Find("InGameScreen")->GetComponent<RectTransform>();
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        harness.input().SetScreenSize(size);
        harness.Advance(1);
        EXPECT_EQ(test::LayoutCheck::Report({screen}), "") << size.x << "x" << size.y;
        // The drive buttons sit in the corners, where the thumbs are.
        const Rect canvas = screen->CanvasRect();
        const Rect left = scene().Find("MoveLeft")->GetComponent<RectTransform>()->CanvasRect();
        const Rect right = scene().Find("MoveRight")->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_LT(left.x - canvas.x, 60.0f) << size.x;
        EXPECT_LT(canvas.x + canvas.w - (right.x + right.w), 60.0f) << size.x;
    }
}

// Holding a drive button or an arrow key sets the target speed to plus or minus the top speed and
// runs the truck's sound; letting go sets it back to 0 and silences it.
struct HoldCase {
    const char* name;
    const char* button;  // a drive button, or none for the key
    lh::Key key;
    float sign;
};

class VehicleDriveHold : public VehicleDriveSceneTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(VehicleDriveHold, DrivesWhileHeldAndStopsTheTargetWhenLetGo) {
    const HoldCase& c = GetParam();
    Drive(GarageModel::BaseVehicleAssembler);
    harness.AdvanceSeconds(1);
    const float startX = Body().Position().x;
    EXPECT_EQ(Torque(), 0.0f);
    EXPECT_FALSE(sound->IsTruckMovePlaying());
    if (c.button)
        Press(c.button);
    else
        PressKey(c.key, true);
    harness.AdvanceSeconds(1);
    EXPECT_EQ(Torque(), c.sign * MaxSpeed());
    EXPECT_TRUE(sound->IsTruckMovePlaying());
    // Positive drives towards -x.
    EXPECT_GT(-c.sign * (Body().Position().x - startX), 1.0f);
    if (c.button)
        Release(c.button);
    else
        PressKey(c.key, false);
    harness.Advance(1);
    EXPECT_EQ(Torque(), 0.0f);
    EXPECT_FALSE(sound->IsTruckMovePlaying());
}

INSTANTIATE_TEST_SUITE_P(Inputs, VehicleDriveHold,
                         ::testing::Values(HoldCase{"LeftButton", "MoveLeft", Key::Unknown, 1},
                                           HoldCase{"RightButton", "MoveRight", Key::Unknown, -1},
                                           HoldCase{"LeftKey", nullptr, Key::Left, 1},
                                           HoldCase{"RightKey", nullptr, Key::Right, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleDriveSceneTest, TheLastPressedWinsAcrossButtonAndKey) {
    Drive(GarageModel::BaseVehicleAssembler);
    Press("MoveLeft");
    PressKey(Key::Right, true);
    EXPECT_EQ(Torque(), -MaxSpeed());
    // Letting go of the button that is no longer the active one changes nothing.
    Release("MoveLeft");
    EXPECT_EQ(Torque(), -MaxSpeed());
    PressKey(Key::Right, false);
    EXPECT_EQ(Torque(), 0.0f);
}

// An incomplete blueprint is built without its missing parts; with wheels and an engine it drives.
struct IncompleteCase {
    const char* name;
    std::string blueprint;
    size_t wheelJoints;
    bool drives;
};

class VehicleDriveIncomplete : public VehicleDriveSceneTest,
                               public ::testing::WithParamInterface<IncompleteCase> {};

TEST_P(VehicleDriveIncomplete, IsBuiltWithoutTheMissingParts) {
    const IncompleteCase& c = GetParam();
    Drive(c.blueprint);
    ASSERT_NE(Vehicle(), nullptr);
    EXPECT_EQ(Vehicle()->GetComponent<LevelVehicleAssembly>()->WheelColliders().size(), c.wheelJoints);
    harness.AdvanceSeconds(1);
    const float startX = Body().Position().x;
    Press("MoveRight");
    harness.AdvanceSeconds(2);
    EXPECT_EQ(Body().Position().x - startX > 1.0f, c.drives) << "moved " << Body().Position().x - startX;
}

INSTANTIATE_TEST_SUITE_P(
    Blueprints, VehicleDriveIncomplete,
    ::testing::Values(IncompleteCase{"OneWheelMissing",
                                     Blueprint("Frame2wSoft", "CabineType1", {"WheelType1", ""}), 1, true},
                      IncompleteCase{"NoCabinNoEngine",
                                     Blueprint("Frame2wSoft", "", {"WheelType1", "WheelType1"}), 2, false},
                      IncompleteCase{"NoWheels", Blueprint("Frame2wSoft", "CabineType1", {"", ""}), 0, false},
                      // A damaged text builds the bare root: nothing to drive, nothing broken.
                      IncompleteCase{"DamagedText", R"({"ConnectionModels":[{"Owner)", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleDriveSceneTest, WithoutAPlaceholderTheVehicleStaysWhereItsRootTemplatePutsIt) {
    harness.engine().scenes().LoadNow(VehicleDriveScene::Name);
    // Out of the scene before the test drive starts.
    scene().Find("PlaceholderVehicle")->SetActive(false);
    harness.Advance(1);
    ASSERT_NE(Vehicle(), nullptr);
    EXPECT_EQ(Vehicle()->transform().Position(), (Vec3{0, 0, 0}));
}

// The camera starts over the truck, follows it along the track and stops where the track ends.
TEST_F(VehicleDriveSceneTest, TheCameraKeepsTheTruckInViewAndTheViewOnTheTrack) {
    Drive(GarageModel::BaseVehicleAssembler);
    const Camera* camera = Camera::Main(scene());
    ASSERT_NE(camera, nullptr);
    // Over the truck from the start, with no glide in from elsewhere.
    EXPECT_NEAR(camera->transform().Position().x, Body().Position().x, 0.1f);
    EXPECT_GT(camera->transform().Position().y, Body().Position().y);
    const float halfWidth = camera->WorldBounds().w / 2;
    for (const bool right : {true, false}) {
        const char* button = right ? "MoveRight" : "MoveLeft";
        Press(button);
        float farthest = 0, leftmost = 1e9f;
        harness.AdvanceUntil(
            [&] {
                const float cameraX = camera->transform().Position().x;
                farthest = std::max(farthest, std::abs(Body().Position().x - cameraX));
                leftmost = std::min(leftmost, cameraX);
                return false;
            },
            (right ? 4 : 16) * 60);
        Release(button);
        // Never near the picture's edges.
        EXPECT_LT(farthest, 0.6f * halfWidth) << button;
    }
    // Driven left to the track's end: the view stops at the track's left end.
    EXPECT_LT(Body().Position().x, VehicleDriveScene::CameraMinX);
    EXPECT_NEAR(camera->transform().Position().x, VehicleDriveScene::CameraMinX, 0.05f);
}

// Restart builds the blueprint again at the start; Back (or Escape) goes to the garage.
TEST_F(VehicleDriveSceneTest, RestartBuildsTheVehicleAgainAtTheStart) {
    for (const bool byKey : {false, true}) {
        Drive(GarageModel::BaseVehicleAssembler);
        const float startX = Vehicle()->transform().Position().x;
        Press("MoveRight");
        harness.AdvanceSeconds(2);
        Release("MoveRight");
        ASSERT_GT(Body().Position().x - startX, 2.0f);
        if (byKey) {
            PressKey(KeyOf('r'), true);
            PressKey(KeyOf('r'), false);
        } else {
            Click("Restart");
        }
        harness.Advance(2);
        EXPECT_EQ(harness.engine().scenes().ActiveName(), VehicleDriveScene::Name);
        ASSERT_NE(Vehicle(), nullptr);
        EXPECT_NEAR(Vehicle()->transform().Position().x, startX, 0.05f) << byKey;
        EXPECT_FALSE(sound->IsTruckMovePlaying());
    }
}

TEST_F(VehicleDriveSceneTest, BackReturnsToTheGarageAndSilencesTheTruck) {
    for (const bool byKey : {false, true}) {
        Drive(GarageModel::BaseVehicleAssembler);
        PressKey(Key::Left, true);
        ASSERT_TRUE(sound->IsTruckMovePlaying());
        // The other hand on Back (or Escape) while the truck still drives.
        if (byKey)
            PressKey(Key::Escape, true);
        else
            Click("Back");
        EXPECT_EQ(harness.engine().scenes().ActiveName(), SceneNames::ConstructorScene) << byKey;
        EXPECT_FALSE(sound->IsTruckMovePlaying());
        PressKey(Key::Left, false);
    }
}

// Every frame of the catalogue with each of its wheels on every wheel socket and each cabin
// climbs the track's first ramp onto its top, driven right from the start.
TEST_F(VehicleDriveSceneTest, EveryFrameWheelAndCabinClimbsTheFirstRamp) {
    const ContentUISettings& catalogue =
        services.Container().Resolve<std::vector<ContentUISettings>>()->front();
    auto names = [&](PartType kind) {
        std::vector<std::string> out;
        for (const auto& group : catalogue.Groups)
            if (group.PartType == kind)
                for (const auto& item : group.Items) out.push_back(item.Name);
        return out;
    };
    for (const std::string& frame : names(PartType::Frame)) {
        // The frame's wheel sockets, from its physical template.
        VehiclePartFactory factory(*services.Container().Resolve<VehiclePartsFactorySettings>(), scene());
        IVehiclePart* probe = factory.CreateVehiclePart(PartType::Frame, frame, true);
        ASSERT_NE(probe, nullptr) << frame;
        size_t sockets = 0;
        for (const auto& s : probe->PartSockets()) sockets += s->SocketType() == PartType::Wheel;
        factory.DestroyVehiclePart(probe);
        for (const std::string& wheel : names(PartType::Wheel))
            for (const std::string& cabin : names(PartType::Cabin)) {
                SCOPED_TRACE(Cat(frame, " / ", wheel, " / ", cabin));
                Drive(Blueprint(frame, cabin, std::vector<std::string>(sockets, wheel)));
                // The ramp's top: its highest points, from the first one on.
                const GameObject* ramp = scene().Find("FirstRamp");
                ASSERT_NE(ramp, nullptr);
                float top = -1e9f, flatFrom = 1e9f;
                for (const Vec2 p : ramp->GetComponent<PolygonCollider2D>()->Path()) top = std::max(top, p.y);
                for (const Vec2 p : ramp->GetComponent<PolygonCollider2D>()->Path())
                    if (p.y > top - 1e-3f) flatFrom = std::min(flatFrom, p.x);
                const Vec3 at = ramp->transform().Position();
                top += at.y;
                flatFrom += at.x;
                Press("MoveRight");
                // On the top, past its edge, within six seconds (the root rides about two units
                // above the ground it stands on).
                const bool up = harness.AdvanceUntil(
                    [&] { return Body().Position().x > flatFrom + 1.5f && Body().Position().y > top + 1.5f; },
                    6 * 60);
                EXPECT_TRUE(up) << "at " << Body().Position().x << ", " << Body().Position().y;
                EXPECT_LT(std::abs(Body().Rotation()), 30.0f);
                Release("MoveRight");
            }
    }
}

}  // namespace

// The lobby's truck through the harness: the real lobby of a run on a fresh data directory,
// with a software renderer of the canvas' size where the truck is photographed, and headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Image.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/VehiclePart.h"
#include "game/constructor/garage/PlayableVehiclePicture.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameApplication.h"
#include "tests/game/progress/TestDir.h"

namespace lh {
namespace {

// The base vehicle's text with every wheel of that name.
std::string WithWheels(const std::string& wheel) {
    std::string text = GarageModel::BaseVehicleAssembler;
    for (size_t at = text.find("WheelType1"); at != std::string::npos; at = text.find("WheelType1", at))
        text.replace(at, 10, wheel);
    return text;
}

class LobbyTruck : public testing::Test {
protected:
    LobbyTruck() {
        audio = AudioDevice::Open(harness.engine().time(), AudioBackend::Silent);
        harness.engine().SetService<AudioDevice>(audio.get());
        app = std::make_unique<GameApplication>(
            harness.engine(), GameApplicationOptions{LINEHAUL_ASSETS_DIR, dir.Path(), "en"});
        EXPECT_TRUE(app->Start());
    }
    ~LobbyTruck() override {
        harness.engine().SetService<Renderer2D>(nullptr);
        app.reset();
    }

    void Draw() {
        renderer = Renderer2D::CreateSoftware(1920, 1080);
        harness.engine().SetService<Renderer2D>(renderer.get());
    }
    // The lobby opened and its first frames run.
    void OpenLobby() {
        harness.engine().scenes().LoadNow("StartScene");
        harness.Advance(4);
    }
    GarageModel& Garage() { return *app->Container().Resolve<PlayerGameModel>()->GarageModel; }
    // A blueprint of that text made the current one.
    void MakeCurrent(const std::string& text) {
        Garage().SetCurrentVehicleIndex(Garage().AddVehicle(std::make_shared<VehicleGarageModel>(
            VehicleGarageModel{Garage().GenerateVehicleName(), text, {}})));
    }
    PlayableVehiclePicture& Truck() { return *harness.scene().FindObjectOfType<PlayableVehiclePicture>(); }
    Texture Picture() {
        return Truck().transform().Find("Picture")->gameObject().GetComponent<Image>()->sprite;
    }
    bool PictureShown() { return Truck().transform().Find("Picture")->gameObject().ActiveSelf(); }
    bool DrawnShown() { return Truck().transform().Find("Drawn")->gameObject().ActiveSelf(); }
    size_t PartsInScene() { return harness.scene().FindObjectsOfType<VehiclePart>(true).size(); }

    TestHarness harness;
    TestDir dir;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Renderer2D> renderer;
    std::unique_ptr<GameApplication> app;
};

// Straight alpha of a picture's pixel.
int Alpha(const Texture& t, int x, int y) {
    return t.Pixels()[(static_cast<size_t>(y) * t.Width() + x) * 4 + 3];
}

TEST_F(LobbyTruck, ThePlayableVehicleIsPhotographedInPlaceOfTheDrawnTruckAndItsPartsRemoved) {
    Draw();
    OpenLobby();
    ASSERT_TRUE(Truck().Shown());
    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(DrawnShown());
    EXPECT_EQ(PartsInScene(), 0u);
    const Texture picture = Picture();
    ASSERT_FALSE(picture.Empty());
    // In the proportions of the drawn truck's place, the sky showing through around the truck.
    EXPECT_EQ(picture.Width(), 2 * picture.Height());
    EXPECT_EQ(Alpha(picture, 0, 0), 0);
    EXPECT_EQ(Alpha(picture, picture.Width() - 1, 0), 0);
    // The wheels stand on the bottom edge: something is drawn in the last row.
    int ground = 0;
    for (int x = 0; x < picture.Width(); ++x) ground += Alpha(picture, x, picture.Height() - 1) > 0;
    EXPECT_GT(ground, 0);
}

TEST_F(LobbyTruck, ThePictureFollowsTheBlueprintTheLevelsPlayWith) {
    Draw();
    OpenLobby();
    const Texture base = Picture();
    ASSERT_FALSE(base.Empty());

    MakeCurrent(WithWheels("WheelType2"));
    ASSERT_TRUE(GarageModel::IsAssembled(Garage().CurrentVehicle().get()));
    OpenLobby();
    ASSERT_TRUE(Truck().Shown());
    EXPECT_NE(Picture().Pixels(), base.Pixels());
    EXPECT_EQ(PartsInScene(), 0u);

    // A wheel short: the incomplete blueprint is not what the levels play.
    std::string incomplete = GarageModel::BaseVehicleAssembler;
    incomplete.replace(incomplete.rfind("WheelType1"), 10, "");
    Garage().RemoveVehicle(1);
    MakeCurrent(incomplete);
    ASSERT_FALSE(GarageModel::IsAssembled(Garage().CurrentVehicle().get()));
    OpenLobby();
    ASSERT_TRUE(Truck().Shown());
    EXPECT_EQ(Picture().Pixels(), base.Pixels());
}

TEST_F(LobbyTruck, HeadlessTheDrawnTruckStaysAndNothingIsBuilt) {
    OpenLobby();
    EXPECT_FALSE(Truck().Shown());
    EXPECT_TRUE(DrawnShown());
    EXPECT_FALSE(PictureShown());
    EXPECT_EQ(PartsInScene(), 0u);
}

}  // namespace
}  // namespace lh

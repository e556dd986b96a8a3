/*
 * Checks which blueprint LevelVehicle builds from the player's garage: the current one if it is
 * complete, otherwise a complete one, and nothing without a garage. SetUp passes the builder and
 * the model to Construct, which has to come before Initialize builds at the target. The tests tell
 * the vehicles apart by wheel count and top speed, 2 and 500 for the base vehicle against 3 and
 * 550 for the three-wheeled one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/progress/ISaveLoad.h"
#include "game/progress/PlayerGameModel.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "tests/game/vehicle/VehicleScene.h"

using namespace lh;
using namespace lh::test;

namespace {

// The player model's store, in memory.
class MemoryStore : public ISaveLoad {
public:
    void Save(std::string_view path, std::string_view data) override { _values[std::string(path)] = data; }
    // A missing path gives an empty text, because TryLoad leaves its output untouched in that
    // case. Callers who must tell missing from empty need the status of TryLoad.
    std::string Load(std::string_view path) override {
        std::string out;
        TryLoad(path, out);
        return out;
    }
    ReadStatus TryLoad(std::string_view path, std::string& out) override {
        auto it = _values.find(std::string(path));
        if (it == _values.end()) return ReadStatus::Missing;
        out = it->second;
        return ReadStatus::Ok;
    }

private:
    std::map<std::string, std::string> _values;
};

class LevelVehiclePlayableTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.GarageModel = std::make_shared<GarageModel>();
        level = v.scene().CreateGameObject("LevelVehicle")->AddComponent<LevelVehicle>();
        level->Construct(&v.builder, &model);
        target = &v.scene().CreateGameObject("Truck")->transform();
        // The place is away from the origin, so a vehicle that ignored its target would be
        // noticed.
        target->SetPosition({-4, 1, 0});
    }
    void AddCurrent(const std::string& text) {
        auto blueprint = std::make_shared<VehicleGarageModel>();
        blueprint->VehicleName = model.GarageModel->GenerateVehicleName();
        blueprint->VehicleAssembler = text;
        // AddVehicle returns the new blueprint's index, which is passed straight on so that this
        // blueprint becomes the current one.
        model.GarageModel->SetCurrentVehicleIndex(model.GarageModel->AddVehicle(blueprint));
    }

    VehicleScene v;
    MemoryStore store;
    // The model is built on the store, so the store must be declared before it.
    PlayerGameModel model{store, {}, nullptr};
    LevelVehicle* level = nullptr;
    Transform* target = nullptr;
};

TEST_F(LevelVehiclePlayableTest, FreshGarageDrivesTheBaseVehicle) {
    level->Initialize(*target);
    ASSERT_NE(level->Vehicle(), nullptr);
    EXPECT_EQ(level->Vehicle()->transform().Position(), (Vec3{-4, 1, 0}));
    EXPECT_EQ(VehicleScene::Assembly(*level).WheelColliders().size(), 2u);
    EXPECT_FLOAT_EQ(level->MaxSpeed()->MaxSpeed(), 500);
}

TEST_F(LevelVehiclePlayableTest, CompleteCurrentBlueprintIsTheOneBuilt) {
    AddCurrent(AssemblyText({{PartType::Frame, "Frame3w"},
                             {PartType::Cabin, "CabineType2"},
                             {PartType::Wheel, "WheelType2"},
                             {PartType::Wheel, "WheelType2"},
                             {PartType::Wheel, "WheelType2"}}));
    level->Initialize(*target);
    EXPECT_EQ(VehicleScene::Assembly(*level).WheelColliders().size(), 3u);
    EXPECT_FLOAT_EQ(level->MaxSpeed()->MaxSpeed(), 550);
}

TEST_F(LevelVehiclePlayableTest, IncompleteCurrentBlueprintFallsBackToACompleteOne) {
    // The wheel entry has an empty part name, which leaves the blueprint incomplete. Two wheels
    // and a speed of 500 then show that neither its frame nor its cabin was used.
    AddCurrent(AssemblyText(
        {{PartType::Frame, "Frame3w"}, {PartType::Cabin, "CabineType2"}, {PartType::Wheel, ""}}));
    level->Initialize(*target);
    EXPECT_EQ(VehicleScene::Assembly(*level).WheelColliders().size(), 2u);
    EXPECT_FLOAT_EQ(level->MaxSpeed()->MaxSpeed(), 500);
}

TEST_F(LevelVehiclePlayableTest, WithoutAGarageNothingIsBuilt) {
    model.GarageModel.reset();
    level->Initialize(*target);
    EXPECT_EQ(level->Vehicle(), nullptr);
    // The same component is given no model at all this time, which must end like a model without a
    // garage.
    level->Construct(&v.builder, nullptr);
    level->Initialize(*target);
    EXPECT_EQ(level->Vehicle(), nullptr);
}

}  // namespace

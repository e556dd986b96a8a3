/*
 * Checks the garage's list of vehicles and the text that describes how each one is assembled. A
 * vehicle is complete when its text lists at least one socket and every listed socket holds a
 * part. That test decides which vehicle can be played, and so drives the fallbacks from the
 * current entry to the last assembled one, then to its neighbours and finally to a base vehicle.
 * Slot 0 belongs to the base vehicle, and two stored indices, the current and the last assembled
 * one, have to stay right as entries are removed. Several tests write the public fields directly
 * to build states that the methods would not produce.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/VehicleAssemblyModel.h"

using namespace lh;

namespace {

// One socket whose connected part has an empty name: it can be read, but it is incomplete. Tests
// use it to make any slot unplayable.
const std::string kEmptyFrame =
    R"({"ConnectionModels":[{"OwnerPartType":0,"OwnerPartName":"MainBody","ConnectedPartType":2,"ConnectedPartName":""}]})";

std::shared_ptr<VehicleGarageModel> Blueprint(const std::string& name, const std::string& assembler) {
    auto v = std::make_shared<VehicleGarageModel>();
    v->VehicleName = name;
    v->VehicleAssembler = assembler;
    return v;
}

// A garage of `count` entries: the base, then incomplete blueprints BluePrint1, BluePrint2, ...
GarageModel GarageOf(int count) {
    GarageModel g;
    // The new model already holds the base vehicle, so the loop starts at 1: GarageOf(3) adds two
    // blueprints.
    for (int i = 1; i < count; ++i) g.AddVehicle(Blueprint("BluePrint" + std::to_string(i), kEmptyFrame));
    return g;
}

}  // namespace

TEST(GarageModel, FreshModelHoldsTheBaseVehicle) {
    GarageModel g;
    // Stops the test here if the list is empty, before slot 0 is read below.
    ASSERT_EQ(g.Count(), 1);
    EXPECT_EQ(g.VehicleGarageModels[0]->VehicleName, "BaseVehicle");
    EXPECT_EQ(g.VehicleGarageModels[0]->VehicleAssembler, GarageModel::BaseVehicleAssembler);
    EXPECT_EQ(g.VehicleGarageModels[0]->Icon, nullptr);
    EXPECT_EQ(g.CurrentVehicleIndex, 0);
    EXPECT_EQ(g.LastAssembledVehicleIndex, 0);
    EXPECT_EQ(g.CurrentVehicle(), g.VehicleGarageModels[0]);
    EXPECT_TRUE(GarageModel::IsAssembled(g.CurrentVehicle().get()));
}

TEST(GarageModel, BaseAssemblyTextReadsAsFourMountedSockets) {
    VehicleAssemblyModel assembly;
    assembly.Deserialize(GarageModel::BaseVehicleAssembler);
    ASSERT_EQ(assembly.ConnectionModels.size(), 4u);
    EXPECT_EQ(assembly.ConnectionModels[0].ConnectedPartType, PartType::Frame);
    EXPECT_EQ(assembly.ConnectionModels[0].ConnectedPartName, "Frame2wSoft");
    EXPECT_EQ(assembly.ConnectionModels[1].ConnectedPartName, "CabineType1");
    // The wheel's owner is the frame mounted by the first connection, so the list describes a
    // chain of parts and not only parts on the main body.
    EXPECT_EQ(assembly.ConnectionModels[3].OwnerPartName, "Frame2wSoft");
    EXPECT_EQ(assembly.ConnectionModels[3].ConnectedPartType, PartType::Wheel);
    // Writing the text back must give the same characters, so key order and spacing count as well
    // as content.
    EXPECT_EQ(assembly.Serialize(), GarageModel::BaseVehicleAssembler);
}

TEST(GarageModel, AssemblyReadIgnoresOrderAndUnknownKeysAndMissingList) {
    VehicleAssemblyModel assembly;
    assembly.Deserialize(
        R"({"x":1,"ConnectionModels":[{"ConnectedPartName":"W","extra":[1],"ConnectedPartType":3}]})");
    ASSERT_EQ(assembly.ConnectionModels.size(), 1u);
    EXPECT_EQ(assembly.ConnectionModels[0].ConnectedPartType, PartType::Wheel);
    EXPECT_EQ(assembly.ConnectionModels[0].ConnectedPartName, "W");
    EXPECT_EQ(assembly.ConnectionModels[0].OwnerPartName, "");
    // The same object is read into again, so the connection from the first text has to be cleared
    // even though this text has no list.
    assembly.Deserialize(R"({"Other":[]})");
    EXPECT_TRUE(assembly.ConnectionModels.empty());
    LogCapture log;
    // The list holds a number where a connection object belongs, and 1e999 is beyond the range of
    // a double. The failed read leaves no connections and logs an error.
    assembly.Deserialize("{\"ConnectionModels\":[1e999]}");
    EXPECT_TRUE(assembly.ConnectionModels.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vehicle assembly text cannot be read"));
}

TEST(GarageModel, IsAssembledNeedsEveryListedSocketFilled) {
    LogCapture log;  // the unreadable text is logged
    struct Case {
        const char* text;
        bool assembled;
    };
    // An empty list has no unfilled socket, yet it counts as not assembled. In the fourth case one
    // filled socket does not make up for the empty one.
    const Case cases[] = {
        {"", false},
        {R"({"ConnectionModels":[]})", false},
        {kEmptyFrame.c_str(), false},
        {R"({"ConnectionModels":[{"ConnectedPartType":2,"ConnectedPartName":"F"},{"ConnectedPartType":1,"ConnectedPartName":""}]})",
         false},
        {R"({"ConnectionModels":[{"ConnectedPartType":2,"ConnectedPartName":"F"}]})", true},
        {"not json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GarageModel::IsAssembled(Blueprint("x", c.text).get()), c.assembled);
    }
    EXPECT_FALSE(GarageModel::IsAssembled(nullptr));
}

TEST(GarageModel, GenerateVehicleNameSkipsTakenNames) {
    GarageModel g = GarageOf(3);  // BaseVehicle, BluePrint1, BluePrint2
    // Leaves BaseVehicle and BluePrint2. The freed name BluePrint1 is not handed out again, so
    // numbering does not simply start from 1.
    ASSERT_TRUE(g.RemoveVehicle(1));
    EXPECT_EQ(g.GenerateVehicleName(), "BluePrint3");  // n = 2 is taken
    EXPECT_EQ(GarageModel().GenerateVehicleName(), "BluePrint1");
}

TEST(GarageModel, RemoveVehicleRefusesTheBaseSlotAndShiftsIndices) {
    GarageModel g = GarageOf(3);
    EXPECT_FALSE(g.RemoveVehicle(0));
    // Valid slots are 0 to 2, so 3 is the first index past the end.
    EXPECT_FALSE(g.RemoveVehicle(3));
    EXPECT_FALSE(g.CanDelete(0));
    EXPECT_TRUE(g.CanDelete(2));

    // The current vehicle is itself removed from the end of the list, so the index steps back to
    // the new last slot, 1.
    g.SetCurrentVehicleIndex(2);
    ASSERT_TRUE(g.RemoveVehicle(2));
    EXPECT_EQ(g.CurrentVehicleIndex, 1);

    GarageModel last = GarageOf(4);
    last.LastAssembledVehicleIndex = 2;
    ASSERT_TRUE(last.RemoveVehicle(2));
    // -1 means that no vehicle is remembered as last assembled; the index does not pass on to the
    // neighbour that moved into slot 2.
    EXPECT_EQ(last.LastAssembledVehicleIndex, -1);

    // Removing slot 1 moves the later entries down by one, so both indices go from 3 to 2 and
    // still name the same vehicle.
    GarageModel below = GarageOf(4);
    below.LastAssembledVehicleIndex = 3;
    below.SetCurrentVehicleIndex(3);
    ASSERT_TRUE(below.RemoveVehicle(1));
    EXPECT_EQ(below.LastAssembledVehicleIndex, 2);
    EXPECT_EQ(below.CurrentVehicleIndex, 2);

    // Entries below the removed one do not move, so both indices stay as they are.
    GarageModel above = GarageOf(4);
    above.SetCurrentVehicleIndex(1);
    ASSERT_TRUE(above.RemoveVehicle(3));
    EXPECT_EQ(above.CurrentVehicleIndex, 1);
    EXPECT_EQ(above.LastAssembledVehicleIndex, 0);
}

TEST(GarageModel, IndicesAreClamped) {
    GarageModel g = GarageOf(3);
    g.SetCurrentVehicleIndex(9);
    EXPECT_EQ(g.CurrentVehicleIndex, 2);
    g.SetCurrentVehicleIndex(-4);
    EXPECT_EQ(g.CurrentVehicleIndex, 0);
    // Writing the field goes round the clamp in the setter, so CurrentVehicle() has to clamp on
    // reading: 7 gives the last slot, 2.
    g.CurrentVehicleIndex = 7;  // as a loaded text may hold it
    EXPECT_EQ(g.CurrentVehicle(), g.VehicleGarageModels[2]);
}

TEST(GarageModel, PlayableVehiclePrefersCurrentThenLastAssembledThenNearest) {
    const std::string complete = GarageModel::BaseVehicleAssembler;
    GarageModel g = GarageOf(5);
    // Slots 3 and 1 are complete, and slot 0 is made incomplete below so that the base vehicle
    // cannot answer for them.
    g.VehicleGarageModels[3]->VehicleAssembler = complete;
    g.VehicleGarageModels[1]->VehicleAssembler = complete;
    g.ResetBaseVehicle();
    g.VehicleGarageModels[0]->VehicleAssembler = kEmptyFrame;

    g.SetCurrentVehicleIndex(3);
    EXPECT_EQ(g.PlayableVehicle(), g.VehicleGarageModels[3]);

    // Slot 2 is incomplete, so the last assembled slot decides. It wins over slot 1, which is just
    // as near.
    g.SetCurrentVehicleIndex(2);
    g.LastAssembledVehicleIndex = 3;
    EXPECT_EQ(g.PlayableVehicle(), g.VehicleGarageModels[3]);
    // With no last assembled vehicle, slots 1 and 3 are both one step from slot 2, and the lower
    // one is taken.
    g.LastAssembledVehicleIndex = -1;
    EXPECT_EQ(g.PlayableVehicle(), g.VehicleGarageModels[1]);  // below the current one first
    // Nothing lies below slot 0, so the search goes upward and meets slot 1 before slot 3.
    g.SetCurrentVehicleIndex(0);
    EXPECT_EQ(g.PlayableVehicle(), g.VehicleGarageModels[1]);  // then above
}

TEST(GarageModel, PlayableVehicleWithoutCompleteEntryIsANewBaseVehicle) {
    GarageModel g = GarageOf(2);
    g.VehicleGarageModels[0]->VehicleAssembler = kEmptyFrame;
    g.LastAssembledVehicleIndex = -1;
    std::shared_ptr<VehicleGarageModel> playable = g.PlayableVehicle();
    ASSERT_NE(playable, nullptr);
    EXPECT_EQ(playable->VehicleName, "BaseVehicle");
    EXPECT_EQ(playable->VehicleAssembler, GarageModel::BaseVehicleAssembler);
    // The substitute is only returned: it does not join the list, and the incomplete base slot
    // keeps its text.
    EXPECT_EQ(g.Count(), 2);
    EXPECT_NE(playable, g.VehicleGarageModels[0]);
    EXPECT_EQ(g.VehicleGarageModels[0]->VehicleAssembler, kEmptyFrame);
}

TEST(GarageModel, UpdateLastAssembledAndSelectAssembled) {
    GarageModel g = GarageOf(3);
    g.SetCurrentVehicleIndex(2);
    g.UpdateLastAssembled();  // incomplete: unchanged
    EXPECT_EQ(g.LastAssembledVehicleIndex, 0);
    // True means that the selection changed. Slot 2 is incomplete, so the last assembled slot 0 is
    // chosen; the second call finds a complete vehicle and changes nothing.
    EXPECT_TRUE(g.SelectAssembledIfCurrentIncomplete());
    EXPECT_EQ(g.CurrentVehicleIndex, 0);
    EXPECT_EQ(g.LastAssembledVehicleIndex, 0);
    EXPECT_FALSE(g.SelectAssembledIfCurrentIncomplete());

    g.VehicleGarageModels[2]->VehicleAssembler = GarageModel::BaseVehicleAssembler;
    g.SetCurrentVehicleIndex(2);
    g.UpdateLastAssembled();
    EXPECT_EQ(g.LastAssembledVehicleIndex, 2);

    // Nothing complete: the base slot is reset and selected.
    GarageModel none = GarageOf(3);
    // The last assembled index is still 0, but that slot is now incomplete, so the index alone is
    // not enough to select it.
    none.VehicleGarageModels[0]->VehicleAssembler = kEmptyFrame;
    none.SetCurrentVehicleIndex(1);
    EXPECT_TRUE(none.SelectAssembledIfCurrentIncomplete());
    EXPECT_EQ(none.CurrentVehicleIndex, 0);
    EXPECT_EQ(none.LastAssembledVehicleIndex, 0);
    // Unlike PlayableVehicle(), selecting repairs the stored slot itself, because the current
    // index must point to a complete entry in the list.
    EXPECT_EQ(none.VehicleGarageModels[0]->VehicleAssembler, GarageModel::BaseVehicleAssembler);
}

TEST(GarageModel, EmptyListHasNoCurrentVehicleButAPlayableOne) {
    GarageModel g;
    g.VehicleGarageModels.clear();  // as a loaded text may leave it
    EXPECT_EQ(g.CurrentVehicle(), nullptr);
    ASSERT_NE(g.PlayableVehicle(), nullptr);
    // An empty list gets a base vehicle added to it, so afterwards there is a current vehicle
    // again. PlayableVehicle() above left the list empty.
    EXPECT_TRUE(g.SelectAssembledIfCurrentIncomplete());
    EXPECT_EQ(g.Count(), 1);
    EXPECT_EQ(g.CurrentVehicle()->VehicleName, "BaseVehicle");
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/resources/Settings.h"
#include "game/constructor/Builder.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/VehicleAssemblyModel.h"
#include "game/constructor/VehicleConstructorSettings.h"
#include "game/constructor/VehiclePart.h"
#include "game/constructor/VehiclePartSocket.h"
#include "tests/game/vehicle/VehicleScene.h"

using namespace lh;
using namespace lh::test;

namespace {

// The socket kinds a part offers, in template order.
std::vector<PartType> SocketKinds(IVehiclePart& part) {
    std::vector<PartType> out;
    for (const auto& s : part.PartSockets()) out.push_back(s->SocketType());
    return out;
}

TEST(ShippedCatalogueTest, TemplatesLoadWithoutMessages) {
    LogCapture log;
    VehicleScene v;
    ASSERT_TRUE(v.loaded);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    for (const auto& row : v.settings.VehicleParts)
        EXPECT_TRUE(row.GarageTemplate() || row.PhysicsTemplate());
    EXPECT_NE(v.settings.GetGarageTemplate(PartType::Body, "MainBody"), nullptr);
    EXPECT_NE(v.settings.GetPhysicsTemplate(PartType::Body, "PlayLevelVehicle"), nullptr);
}

TEST(ShippedCatalogueTest, EveryCataloguePartHasBothVariantsWithTheSameSockets) {
    VehicleScene v;
    VehicleConstructorSettings constructor;
    ASSERT_TRUE(LoadSettings(v.resources, "settings/VehicleConstructorSettings", constructor));
    ASSERT_FALSE(constructor.Contents.empty());
    int parts = 0;
    LogCapture log;
    for (const auto& group : constructor.Contents[0].Groups) {
        if (group.IsToggleMode) continue;  // skins are not parts
        for (const auto& item : group.Items) {
            SCOPED_TRACE(item.Name);
            IVehiclePart* garage = v.factory.CreateVehiclePart(group.PartType, item.Name, false);
            IVehiclePart* physical = v.factory.CreateVehiclePart(group.PartType, item.Name, true);
            ASSERT_TRUE(garage && physical);
            EXPECT_EQ(SocketKinds(*garage), SocketKinds(*physical));
            EXPECT_NE(garage->PartConnector(), nullptr);
            ++parts;
        }
    }
    EXPECT_GE(parts, 10);  // 3+ frames, 3 cabins, 4 wheels
    IVehiclePart* garageRoot = v.factory.CreateVehiclePart(PartType::Body, "MainBody", false);
    IVehiclePart* physicalRoot = v.factory.CreateVehiclePart(PartType::Body, "PlayLevelVehicle", true);
    ASSERT_TRUE(garageRoot && physicalRoot);
    EXPECT_EQ(SocketKinds(*garageRoot), SocketKinds(*physicalRoot));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

TEST(ShippedCatalogueTest, BaseTextRebuildsInTheGarageWithTheSameConnections) {
    VehicleScene v;
    PartSocketsSystem sockets(v.factory);
    sockets.Initialize();
    Builder builder(v.factory, sockets);
    builder.BuildFromAssembly(BaseText(), {});
    VehicleAssemblyModel base, written;
    base.Deserialize(BaseText());
    written.Deserialize(builder.GenerateAssemblyData());
    ASSERT_EQ(written.ConnectionModels.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(written.ConnectionModels[i].ConnectedPartType, base.ConnectionModels[i].ConnectedPartType);
        EXPECT_EQ(written.ConnectionModels[i].ConnectedPartName, base.ConnectionModels[i].ConnectedPartName);
    }
    EXPECT_EQ(written.ConnectionModels[0].OwnerPartName, "MainBody");
    EXPECT_EQ(written.ConnectionModels[2].OwnerPartName, "Frame2wSoft");
}

}  // namespace

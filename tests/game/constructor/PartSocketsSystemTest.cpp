/*
 * Checks the bookkeeping behind the garage: which sockets and parts are listed, in what order, and
 * when they leave the lists. Parts enter through the factory's creation event and leave through
 * destroy requests, Reset or explicit unregistering. The level variant is fed by hand and keeps
 * sockets only. The last two tests cover the catalogue underneath, whose rows load their templates
 * on first use and remember a failure. Log entries are counted there to show when a prefab was
 * really tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/constructor/LevelVehiclePartSocketsSystem.h"
#include "tests/game/constructor/GarageScene.h"

using namespace lh;
using namespace lh::test;

namespace {

// Gives each socket as owner part and socket object, such as "MainBody/CabinSocket". Two copies of
// one part yield equal strings, so tests that must tell instances apart compare pointers instead.
std::vector<std::string> Names(const std::vector<VehiclePartSocket*>& sockets) {
    std::vector<std::string> out;
    for (VehiclePartSocket* s : sockets) out.push_back(s->OwnerPartName() + "/" + s->gameObject().Name());
    return out;
}

TEST(PartSocketsSystemTest, CreationAnnouncesOnceAndAppendsTheSocketsInCreationThenTemplateOrder) {
    GarageScene garage;
    ASSERT_TRUE(garage.loaded);
    int created = 0;
    // The listener is added before the first Create, since the event is raised during creation and
    // is not replayed.
    garage.factory.OnPostCreate().Add([&](IVehiclePart*) { ++created; });
    garage.Create(PartType::Frame, "Frame2wSoft");
    EXPECT_EQ(created, 1);
    garage.Create(PartType::Body, "MainBody");
    garage.Create(PartType::Frame, "Frame2wSoft");
    EXPECT_EQ(created, 3);
    // The second frame has the same name as the first, yet its sockets are listed again at the
    // end: entries belong to part instances, not to names.
    EXPECT_EQ(Names(garage.sockets.GetAllPartSockets()),
              (std::vector<std::string>{"Frame2wSoft/RearWheel", "Frame2wSoft/FrontWheel",
                                        "MainBody/FrameSocket", "MainBody/CabinSocket",
                                        "Frame2wSoft/RearWheel", "Frame2wSoft/FrontWheel"}));
    EXPECT_EQ(garage.sockets.GetAllParts()->size(), 3u);
}

TEST(PartSocketsSystemTest, SocketsOfOneKindComeInRegistrationOrder) {
    GarageScene garage;
    VehiclePart* frame = garage.Create(PartType::Frame, "Frame2wSoft");
    garage.Create(PartType::Body, "MainBody");
    std::vector<VehiclePartSocket*> wheels = garage.sockets.GetAllPartSockets(PartType::Wheel);
    // Compares the pointers themselves, so the two wheel sockets must be those of this very frame,
    // rear (0) before front (1).
    EXPECT_EQ(wheels, (std::vector<VehiclePartSocket*>{GarageScene::Socket(frame, 0),
                                                       GarageScene::Socket(frame, 1)}));
    EXPECT_EQ(Names(garage.sockets.GetAllPartSockets(PartType::Frame)),
              std::vector<std::string>{"MainBody/FrameSocket"});
    // A kind without sockets gives an empty list, not an error.
    EXPECT_TRUE(garage.sockets.GetAllPartSockets(PartType::Sticker).empty());
}

TEST(PartSocketsSystemTest, UnknownPartIsNotMadeAndNothingIsAnnounced) {
    GarageScene garage;
    int created = 0;
    garage.factory.OnPostCreate().Add([&](IVehiclePart*) { ++created; });
    EXPECT_EQ(garage.factory.CreateVehiclePart(PartType::Wheel, "NoSuchWheel", false), nullptr);
    EXPECT_EQ(garage.factory.CreateVehiclePart(PartType::Wheel, "", false), nullptr);
    // Kind and name must both match.
    EXPECT_EQ(garage.factory.CreateVehiclePart(PartType::Cabin, "WheelType1", false), nullptr);
    // The fixture catalogue has no physical templates.
    EXPECT_EQ(garage.factory.CreateVehiclePart(PartType::Wheel, "WheelType1", true), nullptr);
    EXPECT_EQ(created, 0);
    // A refused creation must leave no half-built object behind in the scene, besides raising no
    // event.
    EXPECT_TRUE(garage.harness.scene().Objects().empty());
}

TEST(PartSocketsSystemTest, DeletingAPartWithTwoMountedWheelsDeletesTheWheelsFirst) {
    GarageScene garage;
    VehiclePart* frame = garage.Create(PartType::Frame, "Frame2wSoft");
    VehiclePart* rear = garage.Create(PartType::Wheel, "WheelType1");
    VehiclePart* front = garage.Create(PartType::Wheel, "WheelType2");
    rear->ForceConnectToSocket(GarageScene::Socket(frame, 0), rear->PartConnector());
    front->ForceConnectToSocket(GarageScene::Socket(frame, 1), front->PartConnector());
    std::vector<IVehiclePart*> destroyed;
    // Added after the setup, and called before each part goes, so the list records the order of
    // deletion.
    garage.factory.OnPreDestroy().Add([&](IVehiclePart* p) { destroyed.push_back(p); });
    // The part only asks to go; the initialised parts controller carries the request out through
    // the factory.
    frame->RequestToDestroy();
    // Mounted children go before their parent, in socket order: rear wheel, front wheel, then the
    // frame. Only addresses are compared here.
    EXPECT_EQ(destroyed, (std::vector<IVehiclePart*>{rear, front, frame}));
    // The wheels bring no sockets to the list, so losing the frame's two empties it.
    EXPECT_TRUE(garage.sockets.GetAllPartSockets().empty());
    EXPECT_TRUE(garage.sockets.GetAllParts()->empty());
}

TEST(PartSocketsSystemTest, SocketChangesAreRaisedAgainAsOneEventUntilTheSocketLeaves) {
    GarageScene garage;
    VehiclePart* frame = garage.Create(PartType::Frame, "Frame2wSoft");
    VehiclePart* wheel = garage.Create(PartType::Wheel, "WheelType1");
    std::vector<std::pair<VehiclePartSocket*, VehiclePartConnector*>> seen;
    garage.sockets.OnSocketConnectionChanged().Add(
        [&](VehiclePartSocket* s, VehiclePartConnector* c) { seen.emplace_back(s, c); });
    VehiclePartSocket* front = GarageScene::Socket(frame, 1);
    wheel->ForceConnectToSocket(front, wheel->PartConnector());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(front, wheel->PartConnector()));
    // The socket is only taken off the registry's list; it still exists and still holds the wheel.
    garage.sockets.UnregisterPartSocket(front);
    // This changes the socket itself, but the registry has stopped listening to it, so the count
    // stays at 1.
    front->Disconnect();
    EXPECT_EQ(seen.size(), 1u);
}

TEST(PartSocketsSystemTest, ResetForgetsPartsAndSockets) {
    GarageScene garage;
    garage.Create(PartType::Frame, "Frame2wSoft");
    garage.sockets.Reset();
    EXPECT_TRUE(garage.sockets.GetAllPartSockets().empty());
    EXPECT_TRUE(garage.sockets.GetAllParts()->empty());
}

TEST(PartSocketsSystemTest, DisposedRegistryNoLongerFollowsTheFactory) {
    GarageScene garage;
    // Disposing comes before the creation on purpose. Create still hands this registry to the
    // part, so the empty list shows that sockets are entered through the factory's event and not
    // by Initialize.
    garage.sockets.Dispose();
    garage.Create(PartType::Frame, "Frame2wSoft");
    EXPECT_TRUE(garage.sockets.GetAllPartSockets().empty());
}

TEST(LevelVehiclePartSocketsSystemTest, KeepsSocketsInOrderAndNoParts) {
    GarageScene garage;
    VehiclePart* frame = garage.Create(PartType::Frame, "Frame2wSoft");
    VehiclePart* body = garage.Create(PartType::Body, "MainBody");
    auto* level =
        garage.harness.scene().CreateGameObject("Root")->AddComponent<LevelVehiclePartSocketsSystem>();
    // Registers the body first although the frame was created first, which separates registration
    // order from creation order in the check below.
    for (VehiclePart* part : {body, frame})
        for (const auto& s : part->PartSockets()) level->RegisterPartSocket(s.Get());
    // Null, not an empty list: code that works with either kind of registry has to test the
    // pointer before walking the parts.
    EXPECT_EQ(level->GetAllParts(), nullptr);
    EXPECT_EQ(Names(level->GetAllPartSockets()),
              (std::vector<std::string>{"MainBody/FrameSocket", "MainBody/CabinSocket",
                                        "Frame2wSoft/RearWheel", "Frame2wSoft/FrontWheel"}));
    EXPECT_EQ(level->GetAllPartSockets(PartType::Wheel).size(), 2u);
    // Takes out the first entry, so the check below also proves that the remaining three keep
    // their order.
    level->UnregisterPartSocket(GarageScene::Socket(body, 0));
    level->Reset();  // does nothing
    EXPECT_EQ(Names(level->GetAllPartSockets()),
              (std::vector<std::string>{"MainBody/CabinSocket", "Frame2wSoft/RearWheel",
                                        "Frame2wSoft/FrontWheel"}));
}

TEST(VehiclePartsFactorySettingsTest, RowsWhoseTemplatesFailAreLoggedAndKeepTheRest) {
    GarageScene garage(ConstructorFixtures(), "settings/BrokenRows");
    // Load succeeds although two of the three rows are unusable: a bad template does not fail the
    // catalogue.
    ASSERT_TRUE(garage.loaded);
    ASSERT_EQ(garage.settings.VehicleParts.size(), 3u);
    EXPECT_EQ(garage.settings.VehicleParts[0].GarageTemplate(), nullptr);
    EXPECT_EQ(garage.settings.VehicleParts[1].GarageTemplate(), nullptr);
    // A garage part is not a physical template.
    EXPECT_EQ(garage.settings.VehicleParts[1].PhysicsTemplate(), nullptr);
    const VehiclePartTemplate* wheel = garage.settings.VehicleParts[2].GarageTemplate();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->Type(), PartType::Wheel);
    EXPECT_EQ(wheel->Name(), "WheelType1");
    // The lookup returns the row's own template, the same pointer as before, and gets past the two
    // failed rows to reach it.
    EXPECT_EQ(garage.settings.GetGarageTemplate(PartType::Wheel, "WheelType1"), wheel);
}

TEST(VehiclePartsFactorySettingsTest, TemplatesAreReadWhenFirstAskedForAndAFailureIsLoggedOnce) {
    // Declared before the garage so that messages logged while the catalogue loads are caught too.
    LogCapture log;
    GarageScene garage(ConstructorFixtures(), "settings/BrokenRows");
    ASSERT_TRUE(garage.loaded);
    // Reading the catalogue opens none of its prefabs: the missing one is not noticed yet.
    EXPECT_TRUE(log.Entries().empty());
    // A lookup walks the rows up to the one it finds, loading each on the way.
    ASSERT_NE(garage.settings.GetGarageTemplate(PartType::Wheel, "WheelType1"), nullptr);
    const size_t failures = log.Entries().size();
    // Rows 0 and 1 fail on the way to row 2, one entry each.
    EXPECT_EQ(failures, 2u);
    // A row that failed stays empty and is not read (or logged) again.
    EXPECT_EQ(garage.settings.GetGarageTemplate(PartType::Wheel, "NoSuchWheel"), nullptr);
    EXPECT_EQ(garage.settings.VehicleParts[0].GarageTemplate(), nullptr);
    // This lookup finds nothing and so passes over every row, failed ones included, yet the log
    // stays at 2.
    EXPECT_EQ(log.Entries().size(), failures);
    // The physical template of a row is loaded on its own, when asked for: this one is a garage
    // part, said once.
    EXPECT_EQ(garage.settings.GetPhysicsTemplate(PartType::Wheel, "WheelType1"), nullptr);
    EXPECT_EQ(garage.settings.GetPhysicsTemplate(PartType::Wheel, "WheelType1"), nullptr);
    // Two lookups add one entry, 2 + 1 = 3, so a failed physical template is remembered just as a
    // failed garage template is.
    ASSERT_EQ(log.Entries().size(), failures + 1);
    EXPECT_NE(log.Entries().back().text.find("Prefabs/Wheel"), std::string::npos);
}

}  // namespace

/*
 * Checks a part's life on the assembled vehicle: being stamped at creation, forced onto a socket,
 * dragged and released, replaced and removed. Each test starts with a frame mounted on a body,
 * which leaves the frame's two wheel sockets free. A release mounts a loose part on the nearest
 * socket of its kind, while a part already mounted, or one that cannot be mounted, asks to be
 * destroyed. The controller in the garage carries such requests out, so parts are watched through
 * Ref, which reads false once they are gone.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/game/constructor/GarageScene.h"

using namespace lh;
using namespace lh::test;

namespace {

class VehiclePartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so tests can use body and frame
        // without checking them.
        ASSERT_TRUE(garage.loaded);
        body = garage.Create(PartType::Body, "MainBody");
        frame = garage.Create(PartType::Frame, "Frame2wSoft");
        ASSERT_TRUE(body && frame);
        frame->ForceConnectToSocket(GarageScene::Socket(body, 0), frame->PartConnector());
    }
    // A loose part whose connector sits at `at`.
    VehiclePart* LooseAt(PartType type, const char* name, Vec3 at) {
        VehiclePart* part = garage.Create(type, name);
        // The connector need not sit at the part's origin, so the part is moved to make up for it.
        // With an offset of (0.5, 0, 0) and a target of (1, 0, 0) the part goes to (0.5, 0, 0),
        // which puts its connector at (1, 0, 0). The part must exist and have a connector.
        Vec3 offset = part->PartConnector()->Position() - part->transform().Position();
        part->transform().SetPosition(at - offset);
        return part;
    }
    VehiclePartSocket* Rear() { return GarageScene::Socket(frame, 0); }
    VehiclePartSocket* Front() { return GarageScene::Socket(frame, 1); }
    // Nothing moves between the two calls, so the drop is judged by where the part already stands.
    static void PickUpAndRelease(VehiclePart* part) {
        GarageScene::Sensor(part).Touch();
        GarageScene::Sensor(part).Drop();
    }

    GarageScene garage;
    VehiclePart* body = nullptr;
    VehiclePart* frame = nullptr;
};

TEST_F(VehiclePartTest, CreationStampsSocketsAndConnectorWithThePart) {
    for (int i = 0; i < 2; ++i) {
        VehiclePartSocket* s = GarageScene::Socket(frame, i);
        EXPECT_EQ(s->SocketType(), PartType::Wheel);
        EXPECT_EQ(s->OwnerPartType(), PartType::Frame);
        EXPECT_EQ(s->OwnerPartName(), "Frame2wSoft");
        EXPECT_EQ(s->Owner(), &frame->gameObject());
    }
    VehiclePartConnector* c = frame->PartConnector();
    EXPECT_EQ(c->PartType, PartType::Frame);
    EXPECT_EQ(c->PartName, "Frame2wSoft");
    EXPECT_EQ(c->Owner.Get(), &frame->gameObject());
    // The body has no connector, so it cannot be hung on a socket, and LooseAt cannot be used for
    // it.
    EXPECT_EQ(body->PartConnector(), nullptr);
}

TEST_F(VehiclePartTest, ForcedConnectionPutsTheConnectorOnTheSocketAtOnce) {
    EXPECT_EQ(frame->ConnectedSocket(), GarageScene::Socket(body, 0));
    EXPECT_EQ(GarageScene::Socket(body, 0)->Connector(), frame->PartConnector());
    // No time has been advanced since SetUp, so the forced way sets the position directly, unlike
    // the slide after a release.
    Vec3 d = frame->PartConnector()->Position() - GarageScene::Socket(body, 0)->Position();
    EXPECT_NEAR(d.Length(), 0, 1e-5f);
}

// Where a released wheel goes, by the place of its connector.
struct DropCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    Vec3 at;
    int expectedSocket;  // 0 rear, 1 front
};

class DropRuleTest : public VehiclePartTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropRuleTest, ReleasedWheelSlidesOntoTheNearestWheelSocket) {
    const DropCase& c = GetParam();
    VehiclePart* wheel = LooseAt(PartType::Wheel, "WheelType1", c.at);
    std::vector<std::pair<IVehiclePart*, bool>> selections;
    wheel->OnPartSelected().Add([&](IVehiclePart* p, bool s) { selections.emplace_back(p, s); });
    PickUpAndRelease(wheel);
    // The nearest socket wins at any distance. At x = 0 both are 1 away and the first registered,
    // the rear, is taken; at x = 0.01 the distances are 1.01 and 0.99, so the front is. At (1000,
    // 1000) the front is still slightly nearer and there is no cut-off.
    VehiclePartSocket* target = GarageScene::Socket(frame, c.expectedSocket);
    EXPECT_EQ(wheel->ConnectedSocket(), target);
    EXPECT_EQ(target->Connector(), wheel->PartConnector());
    // 1 - expectedSocket is the other wheel socket, which must stay empty.
    EXPECT_EQ(GarageScene::Socket(frame, 1 - c.expectedSocket)->Connector(), nullptr);
    // One event for picking the part up and one for the release, which deselects it once it is
    // mounted.
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[0], std::make_pair(static_cast<IVehiclePart*>(wheel), true));
    EXPECT_EQ(selections[1], std::make_pair(static_cast<IVehiclePart*>(wheel), false));
    // The connection above is already recorded before the part arrives; only its position needs
    // time. Advancing 0.2 s leaves room for the slide to finish.
    garage.harness.AdvanceSeconds(0.2f);  // the 0.1 s slide
    EXPECT_NEAR((wheel->PartConnector()->Position() - target->Position()).Length(), 0, 1e-4f);
}

// The frame's wheel sockets are at (-1, -1.75) and (1, -1.75) in the world.
INSTANTIATE_TEST_SUITE_P(Cases, DropRuleTest,
                         ::testing::Values(DropCase{"NearFront", {0.8f, -1.5f, 0}, 1},
                                           DropCase{"NearRear", {-1.3f, -1.9f, 0}, 0},
                                           DropCase{"TieGoesToFirstRegistered", {0, -1.75f, 0}, 0},
                                           DropCase{"JustRightOfTheMiddle", {0.01f, -1.75f, 0}, 1},
                                           DropCase{"FarAwayStillMounts", {1000, 1000, 0}, 1}),
                         [](const auto& info) { return info.param.label; });

TEST_F(VehiclePartTest, WheelDroppedOnANearerOccupiedSocketReplacesItsOccupant) {
    VehiclePart* first = LooseAt(PartType::Wheel, "WheelType1", Front()->Position());
    first->ForceConnectToSocket(Front(), first->PartConnector());
    Ref<VehiclePart> old(first);
    // The second connector is 0.1 from the front socket and 2.1 from the rear one. Being occupied
    // does not rule a socket out, so the free rear socket is not preferred.
    VehiclePart* second = LooseAt(PartType::Wheel, "WheelType2", Front()->Position() + Vec3{0.1f, 0, 0});
    PickUpAndRelease(second);
    EXPECT_FALSE(old);
    EXPECT_EQ(Front()->Connector(), second->PartConnector());
    EXPECT_EQ(Rear()->Connector(), nullptr);
    // Body, frame and the second wheel; the replaced wheel has left the registry as well.
    EXPECT_EQ(garage.sockets.GetAllParts()->size(), 3u);
}

TEST_F(VehiclePartTest, PickingUpAndReleasingAMountedPartRemovesItWithItsSubtree) {
    VehiclePart* w1 = LooseAt(PartType::Wheel, "WheelType1", Rear()->Position());
    VehiclePart* w2 = LooseAt(PartType::Wheel, "WheelType1", Front()->Position());
    w1->ForceConnectToSocket(Rear(), w1->PartConnector());
    w2->ForceConnectToSocket(Front(), w2->PartConnector());
    Ref<VehiclePart> f(frame), a(w1), b(w2);
    // A mounted part is not put back on its socket when released, even in the same place.
    PickUpAndRelease(frame);  // not moved
    EXPECT_FALSE(f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(GarageScene::Socket(body, 0)->Connector(), nullptr);
    // Four sockets were registered; the frame's two left with it and the body's two remain.
    EXPECT_EQ(garage.sockets.GetAllPartSockets().size(), 2u);
    ASSERT_EQ(garage.sockets.GetAllParts()->size(), 1u);
    EXPECT_EQ(garage.sockets.GetAllParts()->front(), static_cast<IVehiclePart*>(body));
}

TEST_F(VehiclePartTest, ReleasedPartThatCannotBeMountedAsksToBeRemoved) {
    for (const char* name : {"StickerA", "WheelNoConnector"}) {
        SCOPED_TRACE(name);
        // The first letter picks the kind: "StickerA" is a sticker, the other name a wheel. No
        // socket in this garage takes a sticker.
        VehiclePart* part = garage.Create(name[0] == 'S' ? PartType::Sticker : PartType::Wheel, name);
        ASSERT_NE(part, nullptr);
        Ref<VehiclePart> ref(part);
        int requests = 0;
        part->OnPartRequestToDestroy().Add([&](IVehiclePart*) { ++requests; });
        PickUpAndRelease(part);
        EXPECT_EQ(requests, 1);
        EXPECT_FALSE(ref);  // the parts controller carried the request out
    }
}

TEST_F(VehiclePartTest, DisconnectRaisesTheChangeAlsoOnAnEmptySocketAndLogsOnlyWithAnOccupant) {
    std::vector<VehiclePartConnector*> changes;
    Front()->OnConnectorChanged().Add(
        [&](VehiclePartSocket*, VehiclePartConnector* c) { changes.push_back(c); });
    LogCapture log;
    Front()->Disconnect();
    // An empty socket still reports a change, with null as the connector, so listeners must accept
    // null and may hear it twice in a row.
    EXPECT_EQ(changes, std::vector<VehiclePartConnector*>{nullptr});
    EXPECT_FALSE(log.Contains(LogLevel::Debug, "Connector already connected to"));

    VehiclePart* wheel = LooseAt(PartType::Wheel, "WheelType1", Front()->Position());
    wheel->ForceConnectToSocket(Front(), wheel->PartConnector());
    Ref<VehiclePart> ref(wheel);
    Front()->Disconnect();
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Connector already connected to WheelType1"));
    EXPECT_FALSE(ref);
    // One change from the first Disconnect, one from mounting the wheel and one from the second
    // Disconnect. Mounting on a free socket adds no extra null.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes.back(), nullptr);
}

TEST_F(VehiclePartTest, ConnectRaisesTheOccupantsRequestBeforeStoringTheNewConnector) {
    VehiclePart* first = LooseAt(PartType::Wheel, "WheelType1", Front()->Position());
    first->ForceConnectToSocket(Front(), first->PartConnector());
    VehiclePart* second = LooseAt(PartType::Wheel, "WheelType2", {});
    VehiclePartConnector* heldDuringRequest = nullptr;
    // Reads the socket from inside the request, the only moment at which the order of the two
    // steps can be seen.
    first->OnPartRequestToDestroy().Add([&](IVehiclePart*) { heldDuringRequest = Front()->Connector(); });
    // Called on the socket directly, so where the second wheel stands plays no part.
    Front()->Connect(second->PartConnector());
    EXPECT_EQ(heldDuringRequest, first->PartConnector());
    EXPECT_EQ(Front()->Connector(), second->PartConnector());
}

TEST_F(VehiclePartTest, SocketOfAPartDestroyedBehindItsBackReadsEmpty) {
    VehiclePart* wheel = LooseAt(PartType::Wheel, "WheelType1", Front()->Position());
    wheel->ForceConnectToSocket(Front(), wheel->PartConnector());
    // Goes round the request and the factory, so the socket is never told that its occupant has
    // left.
    garage.harness.scene().Destroy(&wheel->gameObject());
    EXPECT_EQ(Front()->Connector(), nullptr);
    // Started only now, so it holds nothing but what the Disconnect below logs.
    LogCapture log;
    Front()->Disconnect();  // nothing to ask to leave
    EXPECT_FALSE(log.Contains(LogLevel::Debug, "Connector already connected"));
}

TEST_F(VehiclePartTest, SelectedViewFollowsTheSelection) {
    VehiclePart* wheel = LooseAt(PartType::Wheel, "WheelType1", {5, 5, 0});
    GameObject* view =
        wheel->transform().Find("Selected") ? &wheel->transform().Find("Selected")->gameObject() : nullptr;
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ActiveSelf());
    GarageScene::Sensor(wheel).Touch();
    EXPECT_TRUE(view->ActiveSelf());
    // The wheel is released far from the frame but still mounts. It therefore lives on, and the
    // view can still be read afterwards.
    GarageScene::Sensor(wheel).Drop();  // mounted, then deselected
    EXPECT_FALSE(view->ActiveSelf());
}

}  // namespace

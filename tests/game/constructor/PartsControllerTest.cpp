/*
 * Checks how the parts controller keeps a single selected part and carries out destroy requests.
 * Touching a part's sensor selects it, the controller raises its own event with the part and a
 * flag, and the inventory button deletes what is selected. The fixture records these events, so
 * each test can compare the exact sequence as well as the final state.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/constructor/GarageScene.h"

using namespace lh;
using namespace lh::test;

namespace {

using Selection = std::pair<IVehiclePart*, bool>;

class PartsControllerTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the garage and the recorded events start fresh.
    void SetUp() override {
        garage.controller.OnPartSelected().Add(
            [this](IVehiclePart* p, bool s) { events.emplace_back(p, s); });
    }
    // The child is dereferenced unchecked, so the part's prefab must have one named "Selected".
    static GameObject& View(VehiclePart* part) { return part->transform().Find("Selected")->gameObject(); }

    GarageScene garage;
    std::vector<Selection> events;
};

TEST_F(PartsControllerTest, SelectingAnotherPartDeselectsTheFirstWithoutAFalseEvent) {
    VehiclePart* a = garage.Create(PartType::Wheel, "WheelType1");
    VehiclePart* b = garage.Create(PartType::Cabin, "CabineType1");
    GarageScene::Sensor(a).Touch();
    EXPECT_TRUE(View(a).ActiveSelf());
    GarageScene::Sensor(b).Touch();
    EXPECT_EQ(garage.controller.SelectedPart(), b);
    EXPECT_FALSE(View(a).ActiveSelf());
    EXPECT_TRUE(View(b).ActiveSelf());
    // The handover from a to b shows as {b, true} alone. A listener must take a new true as the
    // end of the previous selection.
    EXPECT_EQ(events, (std::vector<Selection>{{a, true}, {b, true}}));
}

TEST_F(PartsControllerTest, DeselectingRaisesFalseOnlyForTheSelectedPart) {
    VehiclePart* a = garage.Create(PartType::Wheel, "WheelType1");
    VehiclePart* b = garage.Create(PartType::Cabin, "CabineType1");
    GarageScene::Sensor(a).Touch();
    // b was never selected, so this must neither clear a nor raise an event.
    b->PartSelected(false);
    EXPECT_EQ(garage.controller.SelectedPart(), a);
    a->PartSelected(false);
    EXPECT_EQ(garage.controller.SelectedPart(), nullptr);
    EXPECT_EQ(events, (std::vector<Selection>{{a, true}, {a, false}}));
}

TEST_F(PartsControllerTest, DestroyRequestOfAPartThatIsNotSelectedStillRaisesFalse) {
    VehiclePart* a = garage.Create(PartType::Wheel, "WheelType1");
    Ref<VehiclePart> ref(a);
    a->RequestToDestroy();
    EXPECT_FALSE(ref);
    // The false event comes without an earlier true, so listeners cannot count on the two being
    // paired.
    EXPECT_EQ(events, (std::vector<Selection>{{a, false}}));
}

TEST_F(PartsControllerTest, ToInventoryButtonDeletesTheSelectedPartWithItsSubtree) {
    VehiclePart* body = garage.Create(PartType::Body, "MainBody");
    VehiclePart* frame = garage.Create(PartType::Frame, "Frame2wSoft");
    VehiclePart* wheel = garage.Create(PartType::Wheel, "WheelType1");
    frame->ForceConnectToSocket(GarageScene::Socket(body, 0), frame->PartConnector());
    wheel->ForceConnectToSocket(GarageScene::Socket(frame, 0), wheel->PartConnector());
    Ref<VehiclePart> f(frame), w(wheel);
    // Selects the middle of the chain body, frame, wheel: what hangs below it must go, what holds
    // it must stay.
    GarageScene::Sensor(frame).Touch();
    garage.toInventoryClicked();
    EXPECT_FALSE(f);
    EXPECT_FALSE(w);
    EXPECT_EQ(garage.controller.SelectedPart(), nullptr);
    EXPECT_EQ(GarageScene::Socket(body, 0)->Connector(), nullptr);
    // Nothing selected: the button does nothing.
    garage.toInventoryClicked();
    // Three parts were made and two deleted; the body is left, and the second click did not take
    // it.
    EXPECT_EQ(garage.sockets.GetAllParts()->size(), 1u);
}

TEST_F(PartsControllerTest, SelectedPartRemovedByItsOwnRequestReadsAsNoSelection) {
    VehiclePart* a = garage.Create(PartType::Wheel, "WheelType1");
    VehiclePart* b = garage.Create(PartType::Wheel, "WheelType2");
    GarageScene::Sensor(a).Touch();
    a->RequestToDestroy();
    EXPECT_EQ(garage.controller.SelectedPart(), nullptr);
    // With no stale selection to act on, the click must leave the other wheel alone.
    garage.toInventoryClicked();
    EXPECT_TRUE(Ref<VehiclePart>(b));
}

TEST_F(PartsControllerTest, DisposedControllerNoLongerCarriesOutRequests) {
    VehiclePart* a = garage.Create(PartType::Wheel, "WheelType1");
    garage.controller.Dispose();
    // Created after Dispose, while a was created before it, so both new and already known parts
    // are covered.
    VehiclePart* b = garage.Create(PartType::Wheel, "WheelType2");
    Ref<VehiclePart> ref(b);
    b->RequestToDestroy();
    EXPECT_TRUE(ref);
    GarageScene::Sensor(a).Touch();
    garage.toInventoryClicked();
    EXPECT_TRUE(Ref<VehiclePart>(a));
}

}  // namespace

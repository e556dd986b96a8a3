// The garage's gestures headless: the panel item's take-out thresholds, an item with nothing
// left to mount, and a held part that follows the pointer and lets go of it when deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/constructor/ContentGroupItemUISettings.h"
#include "game/constructor/garage/ContentGroupItemUIModel.h"
#include "game/constructor/garage/ContentItemSensor.h"
#include "game/constructor/garage/ContentItemUI.h"
#include "game/constructor/garage/GameInputSystem.h"
#include "game/constructor/garage/InputMoveSensor.h"

namespace lh {
namespace {

// One panel item in its own scene, with counters for the two events it raises. The handlers
// capture `this`, so a PanelItem must stay where it was built and not be copied or moved.
struct PanelItem {
    explicit PanelItem(int available, bool draggable = true) {
        GameObject* go = harness.scene().CreateGameObject("Item");
        go->AddComponent<RectTransform>();
        sensor = go->AddComponent<ContentItemSensor>();
        item = go->AddComponent<ContentItemUI>();
        // Only the sensor is handed over; the other parts keep their defaults. This comes before
        // Initialize and UpdateView so that both find the item already connected to its sensor.
        ContentItemUI::Parts parts;
        parts.sensor = sensor;
        item->SetParts(parts);
        settings.Name = "WheelType2";
        settings.IsDraggable = draggable;
        item->Initialize(settings);
        model = std::make_shared<ContentGroupItemUIModel>();
        model->Name = settings.Name;
        model->Count = available;
        model->ResetCurrentCount();
        item->UpdateView(model);
        item->OnItemSelect.Add([this](ContentItemUI*, Vec2) { ++takenOut; });
        item->OnItemClick.Add([this](ContentItemUI*) { ++clicks; });
    }
    // A press at (400, 300) dragged in one-pixel-a-frame steps to the offset, then released.
    void Pull(Vec2 offset, bool release = true) {
        PointerEventData data;
        data.position = data.pressPosition = start;
        sensor->OnPointerDown(data);
        sensor->OnBeginDrag(data);
        // The longer axis sets the number of steps: {-90, 0} takes 90, and {-19, 25} takes 25
        // steps of 0.76 px sideways and 1 px up. A zero offset gives no steps, so the division
        // below is never reached with 0.
        const int steps = static_cast<int>(std::max(std::fabs(offset.x), std::fabs(offset.y)));
        for (int i = 1; i <= steps; ++i) {
            // Counted from the start and not added up step by step, so the last position is the
            // full offset and a pull of exactly 90 px is not lost to rounding.
            data.position = start + offset * (static_cast<float>(i) / steps);
            sensor->OnDrag(data);
        }
        // Without a release the drag stays open, which lets a test look at the item in the middle
        // of the gesture.
        if (!release) return;
        sensor->OnPointerUp(data);
        sensor->OnEndDrag(data);
    }
    // Press and release at one point with no drag events between them, unlike Pull({0, 0}), which
    // still begins and ends a drag.
    void Tap() {
        PointerEventData data;
        data.position = data.pressPosition = start;
        sensor->OnPointerDown(data);
        sensor->OnPointerUp(data);
    }

    TestHarness harness;
    ContentGroupItemUISettings settings;
    std::shared_ptr<ContentGroupItemUIModel> model;
    ContentItemSensor* sensor = nullptr;
    ContentItemUI* item = nullptr;
    Vec2 start{400, 300};
    int takenOut = 0;
    int clicks = 0;
};

// `takenOut` is the expected number of OnItemSelect events, so 1 also rules out a second take-out
// in the same pull.
struct PullCase {
    Vec2 offset;
    int available;
    int takenOut;
};

class TakeOut : public testing::TestWithParam<PullCase> {};

TEST_P(TakeOut, NeedsASidewaysPullOfNinetyPixelsAndAPieceLeft) {
    PanelItem panel(GetParam().available);
    panel.Pull(GetParam().offset);
    EXPECT_EQ(panel.takenOut, GetParam().takenOut);
}

// 89 px is too little and 90 is enough, in either direction. In the {-19, 25} row the height
// reaches 20 px at step 20, when the item has gone only 15.2 px sideways.
INSTANTIATE_TEST_SUITE_P(Gesture, TakeOut,
                         testing::Values(PullCase{{-89, 0}, 1, 0}, PullCase{{-90, 0}, 1, 1},
                                         PullCase{{90, 3}, 1, 1},
                                         // Scrolling first: 20 px up with less than 20 sideways cancels.
                                         PullCase{{0, 20}, 1, 0}, PullCase{{-19, 25}, 1, 0},
                                         // All pieces mounted: the item shows its price button instead.
                                         PullCase{{-120, 0}, 0, 0}));

// The scrolling rows above end far short of 90 px sideways. Here the same press goes on to 150 px
// left after the scroll, so the cancellation has to last for the rest of the gesture.
TEST(TakeOutGesture, AVerticalScrollCannotTakeTheItemOutAnyMore) {
    PanelItem panel(1);
    PointerEventData data;
    data.position = data.pressPosition = panel.start;
    panel.sensor->OnPointerDown(data);
    panel.sensor->OnBeginDrag(data);
    for (int i = 1; i <= 25; ++i) {
        data.position = panel.start + Vec2{0, static_cast<float>(i)};
        panel.sensor->OnDrag(data);
    }
    for (int i = 1; i <= 150; ++i) {
        // The height stays at 25 px, so this stretch moves sideways only and passes the 90 px mark
        // at i = 90.
        data.position = panel.start + Vec2{static_cast<float>(-i), 25};
        panel.sensor->OnDrag(data);
    }
    EXPECT_EQ(panel.takenOut, 0);
}

TEST(TakeOutGesture, AfterATakeOutTheDragIsLockedAndTheFloatingPictureGone) {
    PanelItem panel(1);
    // The threshold is passed at step 90, so five more drag events follow the take-out; the count
    // of 1 shows that they do not repeat it. The pointer stays down because the lock is checked
    // before the release.
    panel.Pull({-95, 0}, false);
    EXPECT_EQ(panel.takenOut, 1);
    EXPECT_TRUE(panel.sensor->IsDragLocked());
    EXPECT_EQ(panel.item->FloatingPicture(), nullptr);
}

// A draggable item ignores the tap even with a piece left; an item that cannot be dragged has the
// tap as its way of being chosen.
TEST(TakeOutGesture, ATapClicksOnlyItemsThatAreNotDragged) {
    PanelItem part(1, true);
    part.Tap();
    EXPECT_EQ(part.clicks, 0);
    PanelItem skin(1, false);
    skin.Tap();
    EXPECT_EQ(skin.clicks, 1);
}

TEST(TakeOutGesture, APressShowsTheFloatingPictureOnlyWhenAPieceIsLeft) {
    PanelItem some(1);
    PointerEventData data;
    some.sensor->OnPointerDown(data);
    EXPECT_NE(some.item->FloatingPicture(), nullptr);
    PanelItem none(0);
    // The same press as above, so the number of pieces left is the only difference between the two
    // panels.
    none.sensor->OnPointerDown(data);
    EXPECT_EQ(none.item->FloatingPicture(), nullptr);
}

TEST(HeldPart, IsTwoUnitsNearerWhileHeldAndFollowsThePointer) {
    TestHarness harness;
    GameInputSystem input(harness.scene());
    GameObject* part = harness.scene().CreateGameObject("Wheel");
    part->transform().SetPosition({1, 1, 0});
    auto* sprite = part->AddComponent<SpriteRenderer>();
    sprite->sortingOrder = 12;
    auto* sensor = part->AddComponent<InputMoveSensor>();
    int dropped = 0;
    // 99 is neither the held depth of -2 nor the resting depth of 0, so a handler that never ran
    // would show in the check below.
    float depthAtDrop = 99;
    sensor->OnPartDropped().Add([&] {
        ++dropped;
        // Read inside the handler: the part must be back at its own depth before listeners are
        // told of the drop, not some time after.
        depthAtDrop = part->transform().Position().z;
    });
    // The press lands exactly on the part's position, so the part and the pointer should agree at
    // every later step. Depth goes from 0 to -2, lower z being nearer.
    sensor->OnInputDown({1, 1}, &input);
    EXPECT_FLOAT_EQ(part->transform().Position().z, -2);
    EXPECT_GT(sprite->sortingOrder, 12);  // drawn over the rest of the vehicle
    // The events are raised by hand with the pointer's position and its movement since the last
    // one: 1 + 0.15 + 0.15 = 1.3 across and 1 + 0.05 + 0.05 = 1.1 up.
    input.OnInputDrag()({1.15f, 1.05f}, {0.15f, 0.05f});
    input.OnInputDrag()({1.3f, 1.1f}, {0.15f, 0.05f});
    EXPECT_NEAR(part->transform().Position().x, 1.3f, 1e-5f);
    EXPECT_NEAR(part->transform().Position().y, 1.1f, 1e-5f);
    input.OnInputUp()({1.3f, 1.1f});
    EXPECT_EQ(dropped, 1);
    EXPECT_FLOAT_EQ(depthAtDrop, 0);
    // The raised drawing order is temporary, and the part's own value of 12 returns on release.
    EXPECT_EQ(sprite->sortingOrder, 12);
}

TEST(HeldPart, DeletedWhileHeldLeavesNoSubscriptionBehind) {
    TestHarness harness;
    GameInputSystem input(harness.scene());
    GameObject* part = harness.scene().CreateGameObject("Wheel");
    auto* sensor = part->AddComponent<InputMoveSensor>();
    sensor->OnInputDown({0, 0}, &input);
    // Shows that the press did subscribe; otherwise the zero counts below would prove nothing.
    EXPECT_EQ(input.OnInputUp().Count(), 1u);
    harness.scene().Destroy(part);
    // A frame runs before the counts are read, so a destruction that waits for the end of the
    // frame has taken place.
    harness.Advance(1);
    EXPECT_EQ(input.OnInputDrag().Count(), 0u);
    EXPECT_EQ(input.OnInputUp().Count(), 0u);
    input.OnInputUp()({0, 0});  // the later release reaches nothing
}

}  // namespace
}  // namespace lh

#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lh {
namespace {

// Counts what a button raises.
struct ButtonLog {
    explicit ButtonLog(Button* b) {
        b->OnClick.Add([this] { ++clicks; });
        b->OnPress.Add([this] { ++presses; });
        b->OnRelease.Add([this] { ++releases; });
    }
    int clicks = 0, presses = 0, releases = 0;
};

// Records the drag events it receives.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData& d) override { Note("begin", d); }
    void OnDrag(const PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("end", d); }
    std::vector<std::string> events;
    PointerEventData last;

private:
    void Note(const char* what, const PointerEventData& d) {
        events.push_back(what);
        last = d;
    }
};

Button* MakeButton(UiTestScene& ui, const char* name, Rect r, GameObject* parent = nullptr) {
    return ui.Panel(name, r, parent)->AddComponent<Button>();
}

struct ThresholdCase {
    float screenPixels;
    bool clicks;
};

class ClickOrDrag : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ClickOrDrag, MovingTenReferencePixelsTurnsTheClickIntoADrag) {
    const ThresholdCase& c = GetParam();
    UiTestScene ui;
    // A half-size screen: the threshold of 10 canvas units is 5 screen pixels.
    ui.engine.input().SetScreenSize({960, 540});
    GameObject* area = &ui.Rect("DragArea", {0, 0, 1000, 1000})->gameObject();
    auto* drags = area->AddComponent<DragRecorder>();
    ButtonLog log(MakeButton(ui, "Button", {100, 100, 200, 100}, area));

    ui.Drag({100, 75}, {100 + c.screenPixels, 75});

    EXPECT_EQ(log.presses, 1);
    EXPECT_EQ(log.releases, 1);  // a drag releases the press too
    EXPECT_EQ(log.clicks, c.clicks ? 1 : 0);
    if (c.clicks) {
        EXPECT_TRUE(drags->events.empty());
    } else {
        ASSERT_GE(drags->events.size(), 3u);
        EXPECT_EQ(drags->events.front(), "begin");
        EXPECT_EQ(drags->events.back(), "end");
        EXPECT_EQ(drags->last.pressPosition, (Vec2{100, 75}));
        EXPECT_EQ(drags->last.position, (Vec2{100 + c.screenPixels, 75}));
    }
}

// 4.5 and 5.5 screen pixels are 9 and 11 reference pixels.
INSTANTIATE_TEST_SUITE_P(Threshold, ClickOrDrag,
                         testing::Values(ThresholdCase{4.5f, true}, ThresholdCase{5.5f, false}));

TEST(EventSystem, ClickNeedsTheReleaseOverTheSameButton) {
    UiTestScene ui;
    ButtonLog a(MakeButton(ui, "A", {0, 0, 100, 100}));
    ButtonLog b(MakeButton(ui, "B", {200, 0, 100, 100}));
    ui.Drag({50, 50}, {250, 50});  // nothing handles drags: still no click on either
    EXPECT_EQ(a.presses, 1);
    EXPECT_EQ(a.clicks + b.clicks + b.presses, 0);
    ui.Click({250, 50});
    EXPECT_EQ(b.clicks, 1);
}

TEST(EventSystem, ScrollViewTakesDragsFromAChildButtonWhichDoesNotClick) {
    UiTestScene ui;
    GameObject* view = ui.Panel("Scroll", {0, 0, 400, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    RectTransform* content = ui.Rect("Content", {0, 0, 1200, 200}, view);
    scroll->content = content;
    scroll->SetViewport(view->GetComponent<RectTransform>());
    Button* button = MakeButton(ui, "Icon", {50, 50, 100, 100}, &content->gameObject());
    ButtonLog log(button);
    ui.engine.Frame(1 / 60.f);

    ui.Drag({100, 100}, {-100, 120}, 10);
    float released = content->anchoredPosition.x;
    EXPECT_LT(released, -150);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    EXPECT_EQ(log.clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, -released / 800);

    ui.Idle(5);  // inertia carries the content on
    EXPECT_LT(content->anchoredPosition.x, released);
    ui.Idle(300);
    EXPECT_EQ(scroll->Velocity(), Vec2{});

    // Outside the viewport the clipped content is not hit.
    ButtonLog outside(MakeButton(ui, "Far", {900, 50, 100, 100}, &content->gameObject()));
    content->anchoredPosition = {};
    ui.Click({950, 100});
    EXPECT_EQ(outside.clicks, 0);
}

TEST(EventSystem, ScrollViewPullsBackElasticallyAndClampsWhenAsked) {
    UiTestScene ui;
    GameObject* view = ui.Panel("Scroll", {0, 0, 400, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    RectTransform* content = ui.Rect("Content", {0, 0, 1200, 200}, view);
    scroll->content = content;
    ui.Drag({100, 100}, {300, 100}, 4);  // past the left edge
    EXPECT_GT(content->anchoredPosition.x, 0);
    EXPECT_LT(content->anchoredPosition.x, 200);  // rubber band: less than the pointer moved
    ui.Idle(120);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.5f);

    scroll->movementType = ScrollMovement::Clamped;
    ui.Drag({100, 100}, {300, 100}, 4);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f);

    scroll->SetNormalizedPosition({0.5f, 0});
    EXPECT_NEAR(content->anchoredPosition.x, -400, 1e-3f);
}

enum class Block { DisabledButton, GroupNotInteractable, GroupPassesRaycasts, InactiveObject };

struct BlockCase {
    const char* name;
    Block block;
    bool backReceives;  // the button behind gets the click instead
};

class BlockedInput : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockedInput, TheFrontButtonReceivesNothing) {
    const BlockCase& c = GetParam();
    UiTestScene ui;
    ButtonLog back(MakeButton(ui, "Back", {0, 0, 300, 300}));
    GameObject* group = &ui.Rect("Group", {0, 0, 300, 300})->gameObject();
    Button* front = MakeButton(ui, "Front", {50, 50, 100, 100}, group);
    ButtonLog log(front);
    switch (c.block) {
        case Block::DisabledButton:
            front->interactable = false;
            break;
        case Block::GroupNotInteractable:
            group->AddComponent<CanvasGroup>()->interactable = false;
            break;
        case Block::GroupPassesRaycasts:
            group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
            break;
        case Block::InactiveObject:
            front->gameObject().SetActive(false);
            break;
    }
    ui.Click({100, 100});
    EXPECT_EQ(log.presses + log.releases + log.clicks, 0);
    EXPECT_EQ(back.clicks, c.backReceives ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BlockedInput,
                         testing::Values(BlockCase{"DisabledButton", Block::DisabledButton, false},
                                         BlockCase{"GroupNotInteractable", Block::GroupNotInteractable,
                                                   false},
                                         BlockCase{"GroupPassesRaycasts", Block::GroupPassesRaycasts, true},
                                         BlockCase{"InactiveObject", Block::InactiveObject, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventSystem, TopMostTargetWins) {
    UiTestScene ui;
    ButtonLog first(MakeButton(ui, "First", {0, 0, 200, 200}));
    ButtonLog second(MakeButton(ui, "Second", {100, 100, 200, 200}));
    ui.Click({150, 150});  // later sibling is on top
    EXPECT_EQ(first.clicks, 0);
    EXPECT_EQ(second.clicks, 1);

    // A canvas with a higher sorting order is on top of everything in a lower one.
    GameObject* top = ui.scene().CreateGameObject("TopCanvas");
    top->AddComponent<RectTransform>();
    top->AddComponent<Canvas>()->sortingOrder = 5;
    ButtonLog onTop(MakeButton(ui, "OnTop", {0, 0, 200, 200}, top));
    ui.canvas->transform().SetAsLastSibling();
    ui.Click({150, 150});
    EXPECT_EQ(onTop.clicks, 1);
    EXPECT_EQ(second.clicks, 1);

    // A full-screen blocker hides everything behind.
    Image* blocker = ui.Panel("Blocker", {0, 0, 1920, 1080}, top)->GetComponent<Image>();
    blocker->color = Color::Clear();
    ui.Click({150, 150});
    EXPECT_EQ(onTop.clicks, 1);
    EXPECT_TRUE(ui.scene().System<EventSystem>().IsPointerOverUI(0));

    // A label hit on top of the button passes the click up to it.
    blocker->gameObject().SetActive(false);
    auto* label =
        ui.Rect("Label", {0, 0, 200, 200}, ui.scene().Find("OnTop"))->gameObject().AddComponent<Text>();
    label->raycastTarget = true;
    ui.Click({150, 150});
    EXPECT_EQ(onTop.clicks, 2);
    ui.engine.input().FeedMouseMove({1500, 900});
    EXPECT_FALSE(ui.scene().System<EventSystem>().IsPointerOverUI(0));
}

TEST(EventSystem, ControlAtNamesTheControlAPressWouldReachAndNothingElse) {
    UiTestScene ui;
    Button* button = MakeButton(ui, "Button", {0, 0, 200, 200});
    auto* label =
        ui.Rect("Label", {20, 20, 100, 100}, &button->gameObject())->gameObject().AddComponent<Text>();
    label->raycastTarget = true;
    ui.Panel("Picture", {400, 0, 200, 200});
    auto* toggle = ui.Panel("Toggle", {800, 0, 200, 200})->AddComponent<Toggle>();
    EventSystem& events = ui.scene().System<EventSystem>();
    EXPECT_EQ(events.ControlAt({150, 150}), button);
    EXPECT_EQ(events.ControlAt({50, 50}), button);  // through its label
    EXPECT_EQ(events.ControlAt({900, 100}), toggle);
    EXPECT_EQ(events.ControlAt({500, 100}), nullptr);  // a plain picture is no control
    EXPECT_EQ(events.ControlAt({1500, 900}), nullptr);
}

// The canvas system keeps each canvas's tree between changes: every way the tree can change
// after a first raycast must show in the next one.
TEST(EventSystem, TheTopTargetFollowsChangesOfTheUiTree) {
    UiTestScene ui;
    Button* first = MakeButton(ui, "First", {0, 0, 200, 200});
    Button* second = MakeButton(ui, "Second", {0, 0, 200, 200});
    EventSystem& events = ui.scene().System<EventSystem>();
    const Vec2 at{100, 100};
    EXPECT_EQ(events.ControlAt(at), second);

    first->transform().SetAsLastSibling();  // now drawn on top
    EXPECT_EQ(events.ControlAt(at), first);

    // A picture added to an object already in the tree covers both.
    RectTransform* plain = ui.Rect("Plain", {0, 0, 200, 200});
    EXPECT_EQ(events.ControlAt(at), first);
    Image* cover = plain->gameObject().AddComponent<Image>();
    EXPECT_EQ(events.Raycast(at), cover);

    // Destroyed (and freed at the frame's end), it covers nothing.
    ui.scene().Destroy(&plain->gameObject());
    ui.Idle(1);
    EXPECT_EQ(events.ControlAt(at), first);

    // Moved under a canvas of a higher order, the button below comes up with it.
    GameObject* top = ui.scene().CreateGameObject("TopCanvas");
    top->AddComponent<RectTransform>();
    top->AddComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(events.ControlAt(at), first);
    second->transform().SetParent(&top->transform(), false);
    EXPECT_EQ(events.ControlAt(at), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(events.ControlAt(at), first);
    second->gameObject().SetActive(true);
    EXPECT_EQ(events.ControlAt(at), second);
    // The destroyed canvas leaves with everything on it.
    ui.scene().Destroy(top);
    ui.Idle(1);
    EXPECT_EQ(events.ControlAt(at), first);
}

// What the pointer hits is worked out afresh at each raycast from the kept tree: a button moved,
// scaled, switched off or on between two raycasts, or a screen of another size, is hit where
// it is now.
TEST(EventSystem, RaycastsFollowTheFieldsAndStatesOfTheKeptTree) {
    UiTestScene ui;
    Button* button = MakeButton(ui, "Button", {0, 0, 200, 200});
    auto* rect = button->GetComponent<RectTransform>();
    Image* image = button->GetComponent<Image>();
    EventSystem& events = ui.scene().System<EventSystem>();
    EXPECT_EQ(events.ControlAt({100, 100}), button);

    rect->anchoredPosition = {600, 0};
    EXPECT_EQ(events.ControlAt({100, 100}), nullptr);
    EXPECT_EQ(events.ControlAt({700, 100}), button);

    button->transform().SetLocalScale({2, 2, 1});  // about its bottom-left pivot: 600..1000
    EXPECT_EQ(events.ControlAt({950, 350}), button);
    button->transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(events.ControlAt({950, 350}), nullptr);

    image->raycastTarget = false;
    EXPECT_EQ(events.ControlAt({700, 100}), nullptr);
    image->raycastTarget = true;
    image->SetEnabled(false);
    EXPECT_EQ(events.ControlAt({700, 100}), nullptr);
    image->SetEnabled(true);
    button->gameObject().SetActive(false);
    EXPECT_EQ(events.ControlAt({700, 100}), nullptr);
    button->gameObject().SetActive(true);
    EXPECT_EQ(events.ControlAt({700, 100}), button);

    // Half the screen: the canvas keeps its units, the button sits at half the pixels.
    ui.engine.input().SetScreenSize({960, 540});
    EXPECT_EQ(events.ControlAt({700, 100}), nullptr);
    EXPECT_EQ(events.ControlAt({350, 50}), button);
}

// Kinds of their own, as a game makes them.
class FramedImage : public Image {};
class FadingGroup : public CanvasGroup {};

// Parts are known by what they derive from, also for kinds the tree has not met before.
TEST(EventSystem, DerivedGraphicsAndGroupsActLikeTheirBases) {
    UiTestScene ui;
    Button* button = MakeButton(ui, "Button", {0, 0, 200, 200});
    EventSystem& events = ui.scene().System<EventSystem>();
    EXPECT_EQ(events.ControlAt({100, 100}), button);

    GameObject* cover = &ui.Rect("Cover", {0, 0, 200, 200})->gameObject();
    auto* framed = cover->AddComponent<FramedImage>();
    EXPECT_EQ(events.Raycast({100, 100}), framed);
    auto* group = cover->AddComponent<FadingGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(events.ControlAt({100, 100}), button);
    group->blocksRaycasts = true;
    EXPECT_EQ(events.Raycast({100, 100}), framed);
}

TEST(Toggle, ValueChangedFiresOnlyOnChange) {
    UiTestScene ui;
    auto* toggle = ui.Panel("Toggle", {0, 0, 100, 100})->AddComponent<Toggle>();
    auto* check = ui.Panel("Check", {10, 10, 80, 80}, &toggle->gameObject())->GetComponent<Image>();
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->OnValueChanged.Add([&](bool on) { changes.push_back(on); });
    ui.engine.Frame(1 / 60.f);
    EXPECT_FALSE(check->Enabled());

    ui.Click({50, 50});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    toggle->SetIsOn(true);  // no change, no event
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->Enabled());
    toggle->SetIsOn(true);
    ui.Click({50, 50});
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST(Button, TintFollowsPressedAndDisabledStates) {
    UiTestScene ui;
    Button* b = MakeButton(ui, "Button", {0, 0, 100, 100});
    Graphic* g = b->GetComponent<Graphic>();
    ui.Pointer({50, 50}, true);
    EXPECT_EQ(g->Tint(), b->colors.pressed);
    ui.Pointer({50, 50}, false);
    EXPECT_EQ(g->Tint(), b->colors.normal);
    b->interactable = false;
    ui.Idle(1);
    EXPECT_EQ(g->Tint(), b->colors.disabled);
}

// The button keeps what it knows of the groups above it between frames; every change that
// matters is seen: a group added later, its flag turned, the button moved under another group,
// the group destroyed. The tint shows the state each frame.
TEST(Selectable, InteractableFollowsTheGroupsAbove) {
    UiTestScene ui;
    GameObject* open = &ui.Rect("Open", {0, 0, 300, 300})->gameObject();
    GameObject* locked = &ui.Rect("Locked", {400, 0, 300, 300})->gameObject();
    locked->AddComponent<CanvasGroup>()->interactable = false;
    Button* button = MakeButton(ui, "Button", {50, 50, 100, 100}, open);
    Image* image = button->GetComponent<Image>();
    auto frame = [&] { ui.Idle(1); };
    frame();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(image->Tint(), button->colors.normal);

    CanvasGroup* group = open->AddComponent<CanvasGroup>();
    group->interactable = false;
    frame();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(image->Tint(), button->colors.disabled);
    group->interactable = true;
    EXPECT_TRUE(button->IsInteractable());

    button->transform().SetParent(&locked->transform());
    EXPECT_FALSE(button->IsInteractable());
    locked->GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable());
    locked->GetComponent<CanvasGroup>()->SetEnabled(true);
    ui.scene().Destroy(locked->GetComponent<CanvasGroup>());
    frame();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(image->Tint(), button->colors.normal);
}

// Objects and components coming and going elsewhere (a stroke's line) leave what the button
// found above it in place; every change to its own hierarchy after them is still seen.
TEST(Selectable, InteractableFollowsItsOwnHierarchyAmongChangesElsewhere) {
    UiTestScene ui;
    GameObject* panel = &ui.Rect("Panel", {0, 0, 300, 300})->gameObject();
    Button* button = MakeButton(ui, "Button", {50, 50, 100, 100}, panel);
    ui.Idle(1);
    EXPECT_TRUE(button->IsInteractable());
    auto elsewhere = [&] { ui.scene().CreateGameObject("Line")->AddComponent<Image>(); };

    elsewhere();
    EXPECT_TRUE(button->IsInteractable());
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());

    // Into another hierarchy, whose root holds a group that lets it be.
    elsewhere();
    GameObject* other = ui.scene().CreateGameObject("OtherCanvas");
    other->AddComponent<RectTransform>();
    other->AddComponent<Canvas>();
    other->AddComponent<CanvasGroup>();
    EXPECT_FALSE(button->IsInteractable());
    button->transform().SetParent(&other->transform(), false);
    EXPECT_TRUE(button->IsInteractable());
    elsewhere();
    other->GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(button->IsInteractable());

    // A root of its own: no group above it any more.
    button->transform().SetParent(nullptr, false);
    EXPECT_TRUE(button->IsInteractable());
    button->transform().SetParent(&panel->transform(), false);
    EXPECT_FALSE(button->IsInteractable());
    ui.scene().Destroy(group);
    elsewhere();
    ui.Idle(1);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(button->GetComponent<Image>()->Tint(), button->colors.normal);
}

}  // namespace
}  // namespace lh

/*
 * Builds a panel with a button that drops boxes into the world and a toggle that slows time.
 * AddSandboxUi lays out the tree from the canvas down, with AddRect and AddLabel placing the
 * children, and then attaches the handlers. The button's handler creates physics objects in the
 * scene, while the toggle's changes the engine's time scale. That scale outlives the scene, so it
 * is put back when the scene unloads.
 */
#include "app/SandboxUi.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lh {

namespace {

const Color kInk = Color::Hex(0x1E2A36);
const Color kAccent = Color::Hex(0x247BA0);

// A child of the parent placed by its top-left corner relative to the parent's top-left.
RectTransform* AddRect(Scene& scene, const char* name, Transform& parent, Vec2 topLeft, Vec2 size) {
    GameObject* go = scene.CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Both anchors sit on one point, so sizeDelta is the plain size and does not depend on the
    // parent's.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->pivot = {0, 1};
    // Callers measure down from the parent's top, but y grows upwards: {20, 112} becomes an
    // anchored position of (20, -112).
    rt->anchoredPosition = {topLeft.x, -topLeft.y};
    rt->sizeDelta = size;
    return rt;
}

// The label is stretched over its parent, so the alignment places the text within the parent's
// whole area.
Text* AddLabel(Scene& scene, Transform& parent, const char* text, TextAnchor alignment, Color color) {
    GameObject* go = scene.CreateGameObject("Label", &parent);
    go->AddComponent<RectTransform>()->Stretch();
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = 34;
    label->bold = true;
    label->alignment = alignment;
    label->color = color;
    return label;
}

// The number n spreads the boxes: x runs through seven places from -3 to 3, the angle grows by 20
// degrees and the two colours alternate. The first box, n = 1, falls from x = -2 at 20 degrees.
void DropBox(Scene& scene, int n) {
    GameObject* go = scene.CreateGameObject("Dropped Box");
    go->transform().SetPositionAndRotation({-3.0f + (n % 7), 5.5f}, 20.0f * n);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->size = {0.8f, 0.8f};
    sprite->color = Color::Hex(n % 2 ? 0xF49D37 : 0x9B5DE5);
    sprite->outlineColor = kInk;
    sprite->outlineWidth = 0.06f;
    // Mass is the area, 0.8 * 0.8, the same rule as for the sandbox's other boxes.
    go->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 0.64f});
    go->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.8f, 0.8f}});
}

}  // namespace

void AddSandboxUi(Scene& scene) {
    GameObject* root = scene.CreateGameObject("Sandbox UI");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();

    // A panel in the top-right corner.
    GameObject* panelObject = scene.CreateGameObject("Panel", &root->transform());
    auto* panel = panelObject->AddComponent<RectTransform>();
    panel->SetAnchors({1, 1}, {1, 1});
    panel->pivot = {1, 1};
    // Pivot and anchors are the top-right corner, so negative offsets move the panel inwards, 24
    // units left and down.
    panel->anchoredPosition = {-24, -24};
    // The rows fit this height: 20 above, the button's 76, a gap of 16, the toggle's 68 and 20
    // below make 200.
    panel->sizeDelta = {380, 200};
    auto* back = panelObject->AddComponent<Image>();
    back->shape = ImageShape::RoundedRect;
    back->color = Color::White().WithAlpha(0.75f);
    back->outlineWidth = 3;
    back->outlineColor = kInk;

    RectTransform* buttonRect = AddRect(scene, "Drop Box", panelObject->transform(), {20, 20}, {340, 76});
    auto* buttonImage = buttonRect->gameObject().AddComponent<Image>();
    buttonImage->shape = ImageShape::RoundedRect;
    buttonImage->color = kAccent;
    auto* button = buttonRect->gameObject().AddComponent<Button>();
    AddLabel(scene, buttonRect->transform(), "Drop a box", TextAnchor::MiddleCenter, Color::White());
    // The count lives in a shared pointer owned by the handler, so it lasts beyond this function
    // and copies of the handler share it. It is raised before the call, so the first box is number
    // 1.
    button->OnClick.Add([&scene, count = std::make_shared<int>(0)] { DropBox(scene, ++*count); });

    RectTransform* toggleRect = AddRect(scene, "Slow Motion", panelObject->transform(), {20, 112}, {340, 68});
    toggleRect->gameObject().AddComponent<Image>()->color = Color::Clear();  // the whole row takes the click
    auto* toggle = toggleRect->gameObject().AddComponent<Toggle>();
    // An offset of 6 centres the 56-unit box in the 68-unit row.
    RectTransform* box = AddRect(scene, "Box", toggleRect->transform(), {0, 6}, {56, 56});
    auto* boxImage = box->gameObject().AddComponent<Image>();
    boxImage->shape = ImageShape::RoundedRect;
    boxImage->cornerRadius = 10;
    boxImage->outlineWidth = 3;
    boxImage->outlineColor = kInk;
    // The row's own image is clear, so the toggle is pointed at the visible box instead.
    toggle->targetGraphic = boxImage;
    RectTransform* check = AddRect(scene, "Check", box->transform(), {12, 12}, {32, 32});
    auto* checkImage = check->gameObject().AddComponent<Image>();
    checkImage->shape = ImageShape::RoundedRect;
    checkImage->cornerRadius = 6;
    checkImage->color = kAccent;
    checkImage->raycastTarget = false;
    toggle->graphic = checkImage;
    // Starts 20 units after the box (56 + 20 = 76) and fills the rest of the row (76 + 264 = 340).
    RectTransform* labelRect = AddRect(scene, "Text", toggleRect->transform(), {76, 0}, {264, 68});
    AddLabel(scene, labelRect->transform(), "Slow motion", TextAnchor::MiddleLeft, kInk);
    // Sets the starting state without notifying and before the handler is added, so building the
    // UI leaves the time scale alone.
    toggle->SetIsOnWithoutNotify(false);
    Engine& engine = scene.engine();
    toggle->OnValueChanged.Add([&engine](bool on) { engine.time().SetTimeScale(on ? 0.25f : 1.0f); });
    // Slow motion belongs to this scene only.
    scene.Unloading.Add([&engine] { engine.time().SetTimeScale(1); });
}

}  // namespace lh

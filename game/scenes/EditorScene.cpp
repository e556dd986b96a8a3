/*
 * Assembles the level editor: it places the starting shapes in the world, then builds three groups
 * of controls over them on one canvas. Build creates the EditorController first, because the edit
 * controls both call it and hand it their toggles and button group. The palette buttons carry a
 * prefab each, and the level panel gets the level file and, if there is an app container, the
 * scene loader. Callbacks hold raw pointers to components of the same scene, so those must live as
 * long as the buttons do.
 */
#include "game/scenes/EditorScene.h"

#include <string>

#include "engine/base/Str.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/ISceneLoader.h"
#include "game/drawing/InputSystem.h"
#include "game/editor/EditorButtons.h"
#include "game/editor/EditorController.h"
#include "game/editor/EditorSystemPanel.h"
#include "game/editor/ListStaticObject.h"
#include "game/editor/ObjectPanel.h"
#include "game/level/StaticShape.h"
#include "game/level/play/Screenshoot.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

// Width of the side panels and how much of a closed one stays on screen (its tab).
constexpr float kPanelWidth = 330;
// A closed panel moves by kPanelWidth - kTab = 330 - 70 = 260 units, which leaves 70 on screen for
// its tab button of kTab - 10 = 60.
constexpr float kTab = 70;

// The level to start from: ground, the truck on the right with its cargo, the target on the left.
const StaticShape kStart[] = {
    {"Shapes/Ground", {0, -6, 0}, {0, 0, 0, 1}, {34, 4, 1}},
    {"Shapes/Truck", {5, -1.93f, 0}},
    {"Shapes/Cargo", {5.6f, -1.5f, 0}},
    {"Shapes/Target", {-5, -1.95f, 0}},
};

// "Shapes/Box" gives "Box". Without a slash find returns npos, and npos + 1 wraps to 0, so the
// whole path comes back; only the first slash counts.
std::string ShortName(const char* path) {
    const std::string p = path;
    return p.substr(p.find('/') + 1);
}

// A switch with a label: a rounded box that shows a dot while on.
Toggle* AddToggle(const Widgets& kit, Transform& parent, const char* name, Vec2 offset,
                  const std::string& label) {
    RectTransform* rect = kit.AddRect(name, parent, {0.5f, 0.5f}, offset, {190, 110});
    Image* back = kit.AddImage(rect, kit.style.buttonFill, ImageShape::RoundedRect, kit.style.buttonRadius);
    back->outlineWidth = kit.style.outlineWidth;
    back->outlineColor = kit.style.ink;
    auto* toggle = rect->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = back;
    RectTransform* dot = kit.AddRect("On", rect->transform(), {0, 0.5f}, {14, 0}, {40, 40});
    Image* dotImage = kit.AddImage(dot, kit.style.accent, ImageShape::Circle);
    // Touches are left to the background, which is the toggle's targetGraphic; the dot only shows
    // the state.
    dotImage->raycastTarget = false;
    toggle->graphic = dotImage;
    RectTransform* text = kit.AddRect("Label", rect->transform(), {1, 0.5f}, {-10, 0}, {126, 90});
    kit.AddLabel(text->transform(), label, 34, kit.style.ink)->bestFit = true;
    // Starts switched on without calling listeners, since the controller gets the toggle only
    // after this function returns.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

// The edit controls along the bottom, disabled until a changeable shape is selected.
void BuildEditControls(const Widgets& kit, Transform& canvas, EditorController& editor) {
    RectTransform* band = kit.AddRect("EditControls", canvas, {0.5f, 0}, {0, 16}, {1180, 150});
    kit.AddImage(band, kit.style.band, ImageShape::RoundedRect, 30)->raycastTarget = false;
    auto* buttons = band->gameObject().AddComponent<EditorButtons>();
    Transform& b = band->transform();
    // Centres lie 140 units apart for the 120-wide buttons and 210 apart for the 190-wide toggles,
    // so the gaps stay at 20; a wider control needs its neighbours moved.
    const struct {
        const char* name;
        const char* label;
        float x;
        EditParametersType type;
    } held[] = {{"ScaleUp", "+", -480, EditParametersType::incScale},
                {"ScaleDown", "−", -340, EditParametersType::decScale},
                {"Rotate", "⟲", -200, EditParametersType::rotate}};
    EditorController* e = &editor;
    for (const auto& h : held) {
        Button* button = kit.AddButton(h.name, b, {0.5f, 0.5f}, {h.x, 0}, {120, 120}, h.label, {}, {}, 72);
        // A copy for the callback: h refers to an array that is gone when the function returns, so
        // capturing it by reference would dangle.
        const EditParametersType type = h.type;
        // The edit lasts from press to release, so both events are wired; with only OnPress the
        // controller would not be told to stop.
        button->OnPress.Add([e, type] { e->OnEditButtonDown(type); });
        button->OnRelease.Add([e] { e->OnEditButtonUp(); });
    }
    editor.toggleHigh = AddToggle(kit, b, "Height", {-20, 0}, GameText::Get("editor.height", "Height"));
    editor.toggleWidth = AddToggle(kit, b, "Width", {190, 0}, GameText::Get("editor.width", "Width"));
    Button* remove = kit.AddButton("Delete", b, {0.5f, 0.5f}, {430, 0}, {160, 120}, "✕", Color::Hex(0xE5533D),
                                   Color::White(), 64);
    remove->OnClick.Add([e] { e->OnDeleteObject(); });
    editor.editButtons = buttons;
}

// A side panel sliding out from the left (palette) or the right (level panel) with its tab.
template <class Panel>
Panel* AddPanel(const Widgets& kit, Transform& canvas, const char* name, bool left,
                const std::string& title) {
    // The offset is measured from the panel's own screen edge: the left one closes at x = -260,
    // the right one at +260, and both are open at 0.
    const float open = 0, closed = left ? -(kPanelWidth - kTab) : kPanelWidth - kTab;
    RectTransform* rect = kit.AddRect(name, canvas, {left ? 0.f : 1.f, 0.5f}, {open, 90}, {kPanelWidth, 820});
    Image* back = kit.AddImage(rect, kit.style.panel.WithAlpha(0.94f), ImageShape::RoundedRect, 30);
    back->outlineWidth = 5;
    back->outlineColor = kit.style.ink;
    auto* panel = rect->gameObject().AddComponent<Panel>();
    panel->openPositionPoint = open;
    panel->closePositionPoint = closed;
    panel->isOpen = true;
    RectTransform* caption =
        kit.AddRect("Title", rect->transform(), {0.5f, 1}, {0, -16}, {kPanelWidth - 40, 64});
    kit.AddLabel(caption->transform(), title, 44, Color::White())->bestFit = true;
    // Sits at the panel's inner edge, right for the left panel and left for the right one, which
    // is the part still visible when closed.
    Button* tab = kit.AddButton("Tab", rect->transform(), {left ? 1.f : 0.f, 1}, {0, -10}, {kTab - 10, 70},
                                left ? "◀" : "▶", kit.style.gold, kit.style.ink, 40);
    tab->OnClick.Add([panel] { panel->ChangePosition(); });
    return panel;
}

void BuildPalette(const Widgets& kit, Scene& scene, Transform& canvas) {
    auto* panel =
        AddPanel<ObjectPanel>(kit, canvas, "ObjectPanel", true, GameText::Get("editor.objects", "Objects"));
    Resources* resources = scene.engine().GetService<Resources>();
    int i = 0;
    for (const char* path : EditorScene::Palette) {
        // Two columns, filled row by row: item 3 has i % 2 = 1 and i / 2 = 1, so it lands at x =
        // 75, y = -110 - 140 = -250. The integer division puts items 2 and 3 in the same row.
        const float x = i % 2 == 0 ? -75 : 75, y = -110 - (i / 2) * 140.f;
        Button* button = kit.AddButton(Cat("Add", ShortName(path)), panel->transform(), {0.5f, 1}, {x, y},
                                       {140, 120}, ShortName(path), kit.style.paper, kit.style.ink, 26);
        if (Text* label = button->gameObject().GetComponentInChildren<Text>()) label->bestFit = true;
        auto* item = button->gameObject().AddComponent<ListStaticObject>();
        item->prefabPath = path;
        // Palette paths are relative to "Prefabs/", so "Shapes/Box" loads "Prefabs/Shapes/Box",
        // while prefabPath keeps the short form. With no Resources service the buttons appear but
        // carry no prefab.
        if (resources) item->sObjectPref = resources->LoadPrefab(std::string("Prefabs/") + path);
        ++i;
    }
}

void BuildSystemPanel(const Widgets& kit, Scene& scene, Transform& canvas, DiContainer* app,
                      const std::filesystem::path& levelFile) {
    auto* panel = AddPanel<EditorSystemPanel>(kit, canvas, "SystemPanel", false,
                                              GameText::Get("editor.system", "Level"));
    panel->levelFile = levelFile;
    // The panel is still built, with a null loader, when there is no app container.
    panel->sceneLoader = app ? app->TryResolve<ISceneLoader>() : nullptr;
    Transform& p = panel->transform();
    const struct {
        const char* name;
        std::string label;
        Color fill;
    } rows[] = {{"Picture", GameText::Get("editor.picture", "Picture"), kit.style.paper},
                {"Export", GameText::Get("editor.export", "Export"), kit.style.accent},
                {"Import", GameText::Get("editor.import", "Import"), kit.style.gold},
                {"Home", "⌂", kit.style.paper}};
    // Filled in the order of rows, and the handlers below pick buttons by index, so a change to
    // the order of rows must be repeated there.
    Button* buttons[4];
    for (int i = 0; i < 4; ++i)
        buttons[i] = kit.AddButton(rows[i].name, p, {0.5f, 1}, {0, -110 - i * 140.f}, {260, 120},
                                   rows[i].label, rows[i].fill, i == 1 ? Color::White() : kit.style.ink, 44);
    buttons[0]->OnClick.Add([panel] { panel->OnButtonSave(); });
    buttons[1]->OnClick.Add([panel] { panel->OnButtonExport(); });
    buttons[2]->OnClick.Add([panel] { panel->OnButtonImport(); });
    buttons[3]->OnClick.Add([panel] { panel->OnButtonExit(); });
    RectTransform* message = kit.AddRect("Message", p, {0.5f, 0}, {0, 20}, {kPanelWidth - 40, 150});
    Text* text = kit.AddLabel(message->transform(), "", 28, Color::White());
    text->wrap = true;
    panel->message = text;

    GameObject* capture = scene.CreateGameObject("Capture");
    auto* sprite = capture->AddComponent<SpriteRenderer>();
    sprite->sortingOrder = 100;
    capture->SetActive(false);
    panel->sr = sprite;
}

}  // namespace

void EditorScene::Build(Scene& scene, DiContainer* app, const std::filesystem::path& levelFile) {
    const Widgets kit(scene, WidgetStyle::Level());
    // Everything is created between BeginBatch and EndBatch, so a new early return must not skip
    // the closing call.
    scene.BeginBatch();
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = CameraSize;
    camera->backgroundColor = kit.style.sky;
    cameraObject->AddComponent<Screenshoot>();

    GameObject* editorObject = scene.CreateGameObject("Editor");
    editorObject->AddComponent<InputSystem>();
    auto* editor = editorObject->AddComponent<EditorController>();
    // A shape whose Clone gives null is skipped and the others still appear; MakeEditable also
    // receives the prefab path the clone was made from.
    if (Resources* resources = scene.engine().GetService<Resources>())
        for (const StaticShape& shape : kStart)
            if (GameObject* go = shape.Clone(*resources, scene))
                EditorController::MakeEditable(*go, shape.prefabPath);

    GameObject* canvasObject = scene.CreateGameObject("EditorUI");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Transform& canvas = canvasObject->transform();
    BuildEditControls(kit, canvas, *editor);
    BuildPalette(kit, scene, canvas);
    BuildSystemPanel(kit, scene, canvas, app, levelFile);
    scene.EndBatch();
}

}  // namespace lh

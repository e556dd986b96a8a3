#include "game/scenes/StartScene.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/navigation/AnimatedToggle.h"
#include "game/navigation/ControllersInstallers.h"
#include "game/navigation/DebugController.h"
#include "game/navigation/LobbyUI.h"
#include "game/navigation/LobbyUIInstallers.h"
#include "game/widgets/Widgets.h"
#include "game/navigation/SettingsDialogView.h"
#include "game/services/ConstructorDialogs.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

const Color kGrass = Color::Hex(0x6CC070);
const Color kGrassDark = Color::Hex(0x4E9F57);
const Color kHill = Color::Hex(0xA8DDA0);
const Color kCloud = Color::Hex(0xFFFFFF).WithAlpha(0.85f);
const Color kTruck = Color::Hex(0xF28C28);
const Color kCargo = Color::Hex(0x247BA0);

Image* Shape(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
             Color color, ImageShape shape, float radius = 24) {
    const Widgets kit(scene);
    Image* image = kit.AddImage(kit.AddRect(name, parent, anchor, offset, size), color, shape, radius);
    image->raycastTarget = false;
    return image;
}

// Hills, clouds, the ground and a truck with its cargo: the flat picture behind the menu.
void BuildLandscape(Scene& scene, Transform& canvas) {
    const Widgets kit(scene);
    RectTransform* land = kit.AddStretched("Landscape", canvas);
    Transform& t = land->transform();
    Shape(scene, "Sun", t, {1, 1}, {-160, -200}, {170, 170}, kit.style.gold, ImageShape::Circle);
    Shape(scene, "Cloud", t, {0, 1}, {120, -250}, {260, 80}, kCloud, ImageShape::RoundedRect, 40);
    Shape(scene, "Cloud", t, {0, 1}, {200, -210}, {150, 90}, kCloud, ImageShape::Circle);
    Shape(scene, "Hill", t, {0, 0}, {-160, 40}, {900, 520}, kHill, ImageShape::Circle);
    Shape(scene, "Hill", t, {1, 0}, {220, 40}, {1000, 560}, kHill, ImageShape::Circle);
    Shape(scene, "Ground", t, {0.5f, 0}, {0, 0}, {2600, 190}, kGrass, ImageShape::Rect);
    Shape(scene, "GroundEdge", t, {0.5f, 0}, {0, 182}, {2600, 14}, kGrassDark, ImageShape::Rect);

    RectTransform* truck = kit.AddRect("Truck", t, {0, 0}, {60, 196}, {420, 210});
    truck->transform().SetLocalScale({0.75f, 0.75f, 1});
    Transform& tt = truck->transform();
    Image* body = Shape(scene, "Body", tt, {0, 0}, {0, 46}, {420, 70}, kTruck, ImageShape::RoundedRect, 16);
    body->outlineWidth = 5;
    body->outlineColor = kit.style.ink;
    Image* cabin =
        Shape(scene, "Cabin", tt, {1, 0}, {-10, 110}, {120, 100}, kTruck, ImageShape::RoundedRect, 18);
    cabin->outlineWidth = 5;
    cabin->outlineColor = kit.style.ink;
    Shape(scene, "Window", tt, {1, 0}, {-30, 140}, {64, 50}, Color::Hex(0xCDEBF7), ImageShape::RoundedRect,
          10);
    Image* cargo =
        Shape(scene, "Cargo", tt, {0, 0}, {40, 110}, {210, 100}, kCargo, ImageShape::RoundedRect, 12);
    cargo->outlineWidth = 5;
    cargo->outlineColor = kit.style.ink;
    for (float x : {50.f, 290.f}) {
        Shape(scene, "Wheel", tt, {0, 0}, {x, 0}, {90, 90}, kit.style.ink, ImageShape::Circle);
        Shape(scene, "Hub", tt, {0, 0}, {x + 27, 27}, {36, 36}, kit.style.muted, ImageShape::Circle);
    }
}

// A row of the settings dialog: the label and a sliding switch.
Toggle* AddSwitch(Scene& scene, Transform& panel, const char* name, float y, const std::string& label) {
    const Widgets kit(scene);
    RectTransform* caption = kit.AddRect(name, panel, {0, 1}, {70, y}, {380, 110});
    kit.AddLabel(caption->transform(), label, 60, Color::White(), TextAnchor::MiddleLeft);

    RectTransform* track = kit.AddRect("Switch", panel, {1, 1}, {-70, y - 10}, {220, 100});
    Image* back = kit.AddImage(track, kit.style.muted, ImageShape::RoundedRect, 50);
    back->outlineWidth = 5;
    back->outlineColor = kit.style.ink;
    auto* toggle = track->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = back;
    RectTransform* on = kit.AddStretched("On", track->transform());
    Image* onImage = kit.AddImage(on, kit.style.accent, ImageShape::RoundedRect, 50);
    onImage->raycastTarget = false;
    toggle->graphic = onImage;
    RectTransform* knob = kit.AddRect("Knob", track->transform(), {0, 0.5f}, {0, 0}, {100, 100});
    knob->pivot = {0, 0.5f};
    Image* knobImage = kit.AddImage(knob, Color::White(), ImageShape::Circle);
    knobImage->outlineWidth = 5;
    knobImage->outlineColor = kit.style.ink;
    knobImage->raycastTarget = false;
    track->gameObject().AddComponent<AnimatedToggle>()->Configure(knob, 0.2f, Ease::OutQuad, 120, 0);
    return toggle;
}

SettingsDialogView* BuildSettingsDialog(Scene& scene, Transform& canvas) {
    const Widgets kit(scene);
    RectTransform* root = kit.AddStretched("SettingsDialog", canvas);
    kit.AddImage(root, Color::Black().WithAlpha(0.5f), ImageShape::Rect);
    root->gameObject().AddComponent<CanvasGroup>();
    RectTransform* panel = kit.AddRect("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {860, 600});
    Image* back = kit.AddImage(panel, kit.style.panel, ImageShape::RoundedRect, 40);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.ink;
    Transform& p = panel->transform();
    RectTransform* title = kit.AddRect("Title", p, {0.5f, 1}, {0, -40}, {700, 110});
    kit.AddLabel(title->transform(), GameText::Get("settings.title", "Settings"), 76, kit.style.gold);
    Toggle* music = AddSwitch(scene, p, "Music", -200, GameText::Get("settings.music", "Music"));
    Toggle* sound = AddSwitch(scene, p, "Sound", -350, GameText::Get("settings.sound", "Sound"));
    Button* close =
        kit.AddButton("Close", p, {1, 1}, {30, 30}, {110, 110}, "✕", kit.style.paper, kit.style.ink, 60);

    auto* view = root->gameObject().AddComponent<SettingsDialogView>();
    view->SetCloseButton(close);
    view->SetToggles(music, sound);
    return view;
}

DebugController* BuildDebugPanel(Scene& scene, Transform& canvas, DiContainer* app) {
    const Widgets kit(scene);
    RectTransform* panel = kit.AddRect("DebugPanel", canvas, {0, 0.5f}, {30, 0}, {560, 640});
    kit.AddImage(panel, kit.style.panel.WithAlpha(0.95f), ImageShape::RoundedRect, 30);
    Transform& p = panel->transform();
    auto* debug = scene.CreateGameObject("DebugController")->AddComponent<DebugController>();
    Button* coins = kit.AddButton("AddCoins", p, {0.5f, 1}, {0, -30}, {480, 100},
                                  GameText::Get("debug.coins", "10000 coins"), kit.style.gold);
    coins->OnClick.Add([debug] { debug->AddCoins(); });
    Button* worlds = kit.AddButton("OpenAllWorlds", p, {0.5f, 1}, {0, -150}, {480, 100},
                                   GameText::Get("debug.worlds", "Open all worlds"));
    worlds->OnClick.Add([debug] { debug->OpenAllWorlds(); });
    Button* levels = kit.AddButton("OpenAllLevels", p, {0.5f, 1}, {0, -270}, {480, 100},
                                   GameText::Get("debug.levels", "Open all levels"));
    levels->OnClick.Add([debug] { debug->OpenAllLevels(); });
    Button* editor = kit.AddButton("LevelEditor", p, {0.5f, 1}, {0, -390}, {480, 100},
                                   GameText::Get("debug.editor", "Level editor"));
    ISceneLoader* loader = app ? app->TryResolve<ISceneLoader>() : nullptr;
    editor->OnClick.Add([loader] {
        if (loader) loader->LoadScene(SceneNames::EditorScene);
    });
    RectTransform* message = kit.AddRect("Message", p, {0.5f, 0}, {0, 20}, {480, 80});
    Text* text = kit.AddLabel(message->transform(), "", 40, Color::White());
    debug->SetParts(&panel->gameObject(), text);
    panel->gameObject().SetActive(false);
    return debug;
}

}  // namespace

void StartScene::Build(Scene& scene, DiContainer* app, bool developer) {
    const Widgets kit(scene);
    scene.BeginBatch();
    Transform& canvas = kit.CreateCanvas(kit.style.sky);
    BuildLandscape(scene, canvas);

    RectTransform* shadow = kit.AddRect("TitleShadow", canvas, {0.5f, 1}, {8, -128}, {1200, 200});
    kit.AddLabel(shadow->transform(), "LINEHAUL", 170, kit.style.ink);
    RectTransform* title = kit.AddRect("Title", canvas, {0.5f, 1}, {0, -120}, {1200, 200});
    kit.AddLabel(title->transform(), "LINEHAUL", 170, Color::White());

    LobbyUI::Parts parts;
    parts.playerCoins = kit.AddCoinsBadge(canvas, {0, 1}, {40, -40});
    parts.playerStars = kit.AddStarsBadge(canvas, {0, 1}, {370, -40});
    parts.buttonSettings = kit.AddButton("Settings", canvas, {1, 1}, {-40, -40}, {130, 130}, "⚙",
                                         kit.style.paper, kit.style.ink, 96);
    parts.buttonStart =
        kit.AddButton("Start", canvas, {0.5f, 0.5f}, {0, 90}, {640, 170},
                      GameText::Get("lobby.start", "Play") + "  ▶", kit.style.accent, Color::White(), 88);
    const float row = -110;
    parts.buttonLevels =
        kit.AddButton("Levels", canvas, {0.5f, 0.5f}, {-410, row}, {380, 130},
                      GameText::Get("lobby.levels", "Levels"), kit.style.paper, kit.style.ink, 58);
    parts.buttonWorlds =
        kit.AddButton("Worlds", canvas, {0.5f, 0.5f}, {0, row}, {380, 130},
                      GameText::Get("lobby.worlds", "Worlds"), kit.style.paper, kit.style.ink, 58);
    parts.buttonGarage =
        kit.AddButton("Garage", canvas, {0.5f, 0.5f}, {410, row}, {380, 130},
                      GameText::Get("lobby.garage", "Garage"), kit.style.paper, kit.style.ink, 58);

    DebugController* debug = developer ? BuildDebugPanel(scene, canvas, app) : nullptr;
    SettingsDialogView* settings = BuildSettingsDialog(scene, canvas);
    auto* dialogs = canvas.gameObject().AddComponent<ConstructorDialogs>();
    dialogs->SetDialogList({settings});
    auto* ui = canvas.gameObject().AddComponent<LobbyUI>();
    ui->SetParts(parts);

    GameObject* context = scene.CreateGameObject("SceneContext");
    context->AddComponent<SceneContext>(
        app, std::vector<Installer>{LobbyUIInstallers(ui, dialogs), ControllersInstallers(debug)});
    scene.EndBatch();
}

}  // namespace lh

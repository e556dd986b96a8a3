#include "game/scenes/GameLevelScene.h"

#include "game/navigation/MenuWidgets.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/InputSystem.h"
#include "game/level/play/AddStarEffect.h"
#include "game/level/play/AskDialog.h"
#include "game/level/play/CameraInput.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameSceneStars.h"
#include "game/level/play/GameStar.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/LevelFailWatcher.h"
#include "game/level/play/MessageDialog.h"
#include "game/level/play/PlaySceneSystemsInstaller.h"
#include "game/level/play/Screenshoot.h"
#include "game/level/play/TryAgainBanner.h"
#include "game/level/play/WinDialog.h"
#include "game/navigation/WorldOpenProgressInstaller.h"
#include "game/routing/PathfinderController.h"
#include "game/services/GameText.h"
#include "game/vehicle/LevelVehicle.h"

namespace lh {
namespace {

const Color kSky = Color::Hex(0xCDEBF7);
const Color kInk = Color::Hex(0x1E2A36);
const Color kBand = Color::Hex(0x1E2A36).WithAlpha(0.55f);
const Color kButton = Color::Hex(0xFFFFFF).WithAlpha(0.92f);
const Color kAccent = Color::Hex(0x2E9E5B);
const Color kGold = Color::Hex(0xFFC83D);
const Color kPanel = Color::Hex(0x16324A);

// The level's images keep the smaller corner radius of the in-play look.
Image* AddImage(RectTransform* rt, Color color, ImageShape shape = ImageShape::RoundedRect) {
    return MenuWidgets::AddImage(rt, color, shape, 16);
}

// A bold label filling its parent, at a fixed size (the in-play texts do not shrink to fit).
Text* AddText(Scene& scene, Transform& parent, const std::string& text, float size, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* label = MenuWidgets::AddLabel(scene, parent, text, size, color, alignment);
    label->bestFit = false;
    return label;
}

// A rounded button with a label.
Button* AddButton(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
                  const std::string& label, Color color = kButton, Color labelColor = kInk) {
    RectTransform* rt = MenuWidgets::AddRect(scene, name, parent, anchor, offset, size);
    Image* image = AddImage(rt, color);
    image->cornerRadius = 28;
    image->outlineWidth = 4;
    image->outlineColor = kInk;
    auto* button = rt->gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    AddText(scene, rt->transform(), label, size.y * 0.5f, labelColor);
    return button;
}

GameObject* BuildCamera(Scene& scene) {
    GameObject* go = scene.CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = GameLevelScene::CameraSize;
    camera->backgroundColor = kSky;
    go->AddComponent<CameraInput>();
    go->AddComponent<Screenshoot>();
    return go;
}

DrawLineManager* BuildDrawing(Scene& scene) {
    // Its top edge is the lower edge of the drawable zone.
    GameObject* band = scene.CreateGameObject("MenuBand");
    const float bandTop =
        -GameLevelScene::CameraSize + GameLevelScene::MenuBandHeight / 1080 * 2 * GameLevelScene::CameraSize;
    band->transform().SetPosition({0, bandTop, 0});
    GameObject* go = scene.CreateGameObject("DrawLines");
    go->AddComponent<InputSystem>();
    go->AddComponent<PathfinderController>();
    auto* manager = go->AddComponent<DrawLineManager>();
    manager->menuPosition = band;
    if (Resources* resources = scene.engine().GetService<Resources>())
        manager->DrawLinePrefab = resources->LoadPrefab("prefabs/DrawLine");
    return manager;
}

// Level number (top left) and star counter with its flash (top right).
void BuildTopBar(Scene& scene, Transform& canvas, GameUIHandle::Parts& parts) {
    RectTransform* level = MenuWidgets::AddRect(scene, "LevelNumber", canvas, {0, 1}, {28, -24}, {220, 130});
    AddImage(level, kButton)->cornerRadius = 24;
    RectTransform* caption =
        MenuWidgets::AddRect(scene, "Caption", level->transform(), {0.5f, 1}, {0, -8}, {200, 40});
    AddText(scene, caption->transform(), GameText::Get("level.caption", "LEVEL"), 30, kInk);
    RectTransform* number =
        MenuWidgets::AddRect(scene, "Number", level->transform(), {0.5f, 0}, {0, 6}, {200, 84});
    parts.levelNumber = AddText(scene, number->transform(), "", 70, kInk);

    RectTransform* stars = MenuWidgets::AddRect(scene, "Stars", canvas, {1, 1}, {-28, -24}, {250, 130});
    AddImage(stars, kButton)->cornerRadius = 24;
    RectTransform* flash =
        MenuWidgets::AddRect(scene, "Flash", stars->transform(), {0.3f, 0.5f}, {0, 0}, {120, 120});
    Image* flashImage = AddImage(flash, kGold.WithAlpha(0), ImageShape::Circle);
    flashImage->raycastTarget = false;
    flashImage->SetEnabled(false);
    auto* effect = flash->gameObject().AddComponent<AddStarEffect>();
    effect->image = flashImage;
    effect->rt = flash;
    RectTransform* icon =
        MenuWidgets::AddRect(scene, "Icon", stars->transform(), {0, 0.5f}, {16, 0}, {100, 110});
    AddText(scene, icon->transform(), "★", 92, kGold);
    // The counter takes the first text among its children: the count.
    RectTransform* count =
        MenuWidgets::AddRect(scene, "Count", stars->transform(), {1, 0.5f}, {-16, 0}, {120, 110});
    count->gameObject().AddComponent<GameSceneStars>();
    AddText(scene, count->transform(), "5", 76, kInk);
}

// The band at the bottom: the move buttons at the sides, home, restart, hint and magnifier
// in the middle; returns the restart button.
Button* BuildBottomBar(Scene& scene, Transform& canvas, GameUIHandle& ui, GameUIHandle::Parts& parts) {
    RectTransform* band = MenuWidgets::AddRect(scene, "MenuBand", canvas, {0.5f, 0}, {0, 0},
                                               {1920, GameLevelScene::MenuBandHeight});
    AddImage(band, kBand, ImageShape::Rect)->raycastTarget = false;

    GameObject* horizontal = scene.CreateGameObject("HorizontalInput", &canvas);
    horizontal->AddComponent<RectTransform>()->Stretch();
    parts.horizontalInput = horizontal;
    const struct {
        const char* name;
        Vec2 anchor;
        Vec2 offset;
        const char* label;
        DurectionTruck dir;
    } moves[] = {{"MoveLeft", {0, 0}, {24, 14}, "◀", DurectionTruck::left},
                 {"MoveRight", {1, 0}, {-24, 14}, "▶", DurectionTruck::right}};
    for (const auto& m : moves) {
        Button* b =
            AddButton(scene, m.name, horizontal->transform(), m.anchor, m.offset, {260, 142}, m.label);
        const int dir = static_cast<int>(m.dir);
        GameUIHandle* handle = &ui;
        b->OnPress.Add([handle, dir] { handle->OnStartMoveButton(dir); });
        b->OnRelease.Add([handle, dir] { handle->OnStopMoveButton(dir); });
    }
    // The space joystick comes with the space levels; the object keeps its place.
    GameObject* joystick = scene.CreateGameObject("JoystickInput", &canvas);
    joystick->AddComponent<RectTransform>()->Stretch();
    joystick->SetActive(false);
    parts.joystickInput = joystick;

    GameUIHandle* handle = &ui;
    Button* home = AddButton(scene, "Home", band->transform(), {0.5f, 0.5f}, {-225, 0}, {130, 130}, "⌂");
    home->OnClick.Add([handle] { handle->OnButtonHome(); });
    Button* restart = AddButton(scene, "Restart", band->transform(), {0.5f, 0.5f}, {-75, 0}, {130, 130}, "↻");
    restart->OnClick.Add([handle] { handle->OnButtonRestart(); });
    // Hints arrive with the hint system; until then the button stays hidden.
    Button* help = AddButton(scene, "Help", band->transform(), {0.5f, 0.5f}, {75, 0}, {130, 130}, "?");
    help->gameObject().SetActive(false);
    parts.helpButton = help;

    RectTransform* magnifier =
        MenuWidgets::AddRect(scene, "Magnifier", band->transform(), {0.5f, 0.5f}, {225, 0}, {130, 130});
    Image* back = AddImage(magnifier, kButton);
    back->cornerRadius = 28;
    back->outlineWidth = 4;
    back->outlineColor = kInk;
    auto* toggle = magnifier->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = back;
    RectTransform* on =
        MenuWidgets::AddRect(scene, "On", magnifier->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96});
    Image* onImage = AddImage(on, kAccent, ImageShape::Circle);
    onImage->raycastTarget = false;
    toggle->graphic = onImage;
    AddText(scene, magnifier->transform(), "⊕", 72, kInk);
    parts.magnifierToggle = toggle;
    return restart;
}

// The try-again banner at the top middle, hidden until the level is lost, and the watcher
// that decides when it is.
void BuildTryAgainBanner(Scene& scene, Transform& canvas, Button* restart) {
    scene.CreateGameObject("LevelFailWatcher")->AddComponent<LevelFailWatcher>();
    GameObject* root = scene.CreateGameObject("TryAgain", &canvas);
    root->AddComponent<RectTransform>()->Stretch();
    RectTransform* panel =
        MenuWidgets::AddRect(scene, "Banner", root->transform(), {0.5f, 1}, {0, -30}, {940, 190});
    Image* back = AddImage(panel, kPanel.WithAlpha(0.94f));
    back->cornerRadius = 36;
    back->outlineWidth = 6;
    back->outlineColor = kGold;
    back->raycastTarget = false;
    RectTransform* title =
        MenuWidgets::AddRect(scene, "Title", panel->transform(), {0.5f, 1}, {0, -14}, {880, 96});
    // Long translations shrink to fit.
    MenuWidgets::AddLabel(scene, title->transform(), GameText::Get("level.fail.title", "TRY AGAIN"), 76,
                          kGold);
    RectTransform* reason =
        MenuWidgets::AddRect(scene, "Reason", panel->transform(), {0.5f, 0}, {0, 18}, {880, 64});
    Text* reasonText = MenuWidgets::AddLabel(scene, reason->transform(), "", 42, Color::White());
    root->AddComponent<TryAgainBanner>()->SetParts(&panel->gameObject(), reasonText, restart);
}

// A panel dialog with a message, the coins and its buttons, hidden until shown.
RectTransform* DialogPanel(Scene& scene, Transform& canvas, const char* name, Text*& message, Text*& coins) {
    GameObject* go = scene.CreateGameObject(name, &canvas);
    go->AddComponent<RectTransform>()->Stretch();
    AddImage(go->GetComponent<RectTransform>(), Color::Black().WithAlpha(0.5f), ImageShape::Rect);
    go->AddComponent<CanvasGroup>();
    RectTransform* panel =
        MenuWidgets::AddRect(scene, "Panel", go->transform(), {0.5f, 0.5f}, {0, 0}, {900, 520});
    Image* back = AddImage(panel, kPanel);
    back->cornerRadius = 36;
    RectTransform* text =
        MenuWidgets::AddRect(scene, "Message", panel->transform(), {0.5f, 1}, {0, -50}, {800, 220});
    message = AddText(scene, text->transform(), "", 46, Color::White());
    message->wrap = true;
    RectTransform* purse =
        MenuWidgets::AddRect(scene, "Coins", panel->transform(), {0.5f, 0.5f}, {0, -40}, {400, 70});
    coins = AddText(scene, purse->transform(), "0", 44, kGold);
    go->SetActive(false);
    return panel;
}

void BuildDialogs(Scene& scene, Transform& canvas, GameUIHandle::Parts& parts) {
    Text *message = nullptr, *coins = nullptr;
    RectTransform* ask = DialogPanel(scene, canvas, "AskDialog", message, coins);
    Button* yes = AddButton(scene, "Yes", ask->transform(), {0.5f, 0}, {-160, 40}, {260, 110},
                            GameText::Get("dialog.yes", "Yes"), kAccent, Color::White());
    Button* no = AddButton(scene, "No", ask->transform(), {0.5f, 0}, {160, 40}, {260, 110},
                           GameText::Get("dialog.no", "No"));
    auto* askDialog = ask->gameObject().transform().Parent()->gameObject().AddComponent<AskDialog>();
    askDialog->SetDialogName("AskDialog");
    askDialog->SetCloseButton(no);
    askDialog->SetParts(yes, message, coins);
    parts.askDialog = askDialog;

    RectTransform* info = DialogPanel(scene, canvas, "MessageDialog", message, coins);
    Button* ok = AddButton(scene, "Close", info->transform(), {0.5f, 0}, {-160, 40}, {260, 110},
                           GameText::Get("dialog.ok", "OK"));
    Button* ads = AddButton(scene, "Ads", info->transform(), {0.5f, 0}, {160, 40}, {260, 110},
                            "▶ " + GameText::Get("dialog.ad", "Ad"), kGold);
    auto* messageDialog = info->gameObject().transform().Parent()->gameObject().AddComponent<MessageDialog>();
    messageDialog->SetDialogName("MessageDialog");
    messageDialog->SetCloseButton(ok);
    messageDialog->SetParts(message, coins, ads);
    parts.messageDialog = messageDialog;
}

WinDialog* BuildWinDialog(Scene& scene, Transform& canvas, GameUIHandle& ui) {
    GameObject* go = scene.CreateGameObject("WinDialog", &canvas);
    go->AddComponent<RectTransform>()->Stretch();
    // The background fades in to 0.95 whenever the dialog opens.
    AddImage(go->GetComponent<RectTransform>(), kPanel.WithAlpha(0), ImageShape::Rect);
    auto* dialog = go->AddComponent<WinDialog>();
    Transform& root = go->transform();

    RectTransform* title = MenuWidgets::AddRect(scene, "Title", root, {0.5f, 1}, {0, -40}, {900, 110});
    dialog->levelNumber = AddText(scene, title->transform(), "Level", 86, Color::White());
    RectTransform* subtitle = MenuWidgets::AddRect(scene, "Subtitle", root, {0.5f, 1}, {0, -150}, {900, 60});
    AddText(scene, subtitle->transform(), GameText::Get("level.delivered", "DELIVERED!"), 44, kGold);

    RectTransform* stars = MenuWidgets::AddRect(scene, "Stars", root, {0.5f, 1}, {0, -230}, {900, 150});
    for (int i = 0; i < 5; ++i) {
        RectTransform* star = MenuWidgets::AddRect(scene, "Star", stars->transform(), {0.5f, 0.5f},
                                                   {(i - 2) * 170.f, 0}, {150, 150});
        Text* glyph = AddText(scene, star->transform(), "★", 140, kGold);
        glyph->color.a = 0;
        glyph->transform().SetLocalScale({0.3f, 0.3f, 1});
        auto* gameStar = star->gameObject().AddComponent<GameStar>();
        gameStar->image = glyph;
    }
    dialog->stars = &stars->gameObject();

    // The picture of the won level, with its tick.
    RectTransform* shot = MenuWidgets::AddRect(scene, "Screenshot", root, {0.5f, 0.5f}, {0, -40}, {576, 324});
    Image* picture = AddImage(shot, Color::White().WithAlpha(0), ImageShape::Rect);
    picture->preserveAspect = true;
    RectTransform* tick =
        MenuWidgets::AddRect(scene, "Done", shot->transform(), {1, 1}, {30, 30}, {110, 110});
    Text* tickImage = AddText(scene, tick->transform(), "✔", 100, kAccent.WithAlpha(0));
    if (Screenshoot* screenshoot = Screenshoot::instance(scene)) {
        screenshoot->img = picture;
        screenshoot->doneIco = tickImage;
    }

    RectTransform* coins = MenuWidgets::AddRect(scene, "Coins", root, {0.5f, 0}, {0, 250}, {500, 90});
    AddImage(coins, Color::Black().WithAlpha(0.25f))->cornerRadius = 40;
    RectTransform* coin =
        MenuWidgets::AddRect(scene, "Coin", coins->transform(), {0, 0.5f}, {20, 0}, {64, 64});
    AddImage(coin, kGold, ImageShape::Circle);
    RectTransform* amount =
        MenuWidgets::AddRect(scene, "Amount", coins->transform(), {0.5f, 0.5f}, {30, 0}, {380, 90});
    dialog->coinsText = AddText(scene, amount->transform(), "+0", 60, Color::White());
    dialog->coinsParent = &coins->gameObject();

    GameUIHandle* handle = &ui;
    Button* home = AddButton(scene, "Home", root, {0.5f, 0}, {-330, 70}, {220, 140}, "⌂");
    home->OnClick.Add([handle] { handle->OnButtonHome(); });
    Button* replay = AddButton(scene, "Replay", root, {0.5f, 0}, {-80, 70}, {220, 140}, "↻");
    replay->OnClick.Add([handle] { handle->OnButtonRestartFromEndLevelDialog(); });
    Button* next = AddButton(scene, "Next", root, {0.5f, 0}, {240, 70}, {360, 140},
                             GameText::Get("level.next", "NEXT") + " ▶", kAccent, Color::White());
    next->OnClick.Add([handle] { handle->OnButtonNext(); });

    WinDialog::Parts parts;
    parts.giftDialogParent =
        MenuWidgets::AddRect(scene, "GiftDialogParent", root, {0.5f, 0.5f}, {0, 0}, {900, 600});
    parts.worldProgressParent =
        MenuWidgets::AddRect(scene, "WorldProgressParent", root, {0.5f, 0.5f}, {0, 0}, {900, 600});
    Button* x2 = AddButton(scene, "X2Coins", root, {0.5f, 0}, {380, 250}, {200, 90}, "x2", kGold);
    parts.x2CoinsButton = &x2->gameObject();
    dialog->SetParts(parts);
    go->SetActive(false);
    return dialog;
}

}  // namespace

void GameLevelScene::Build(Scene& scene, DiContainer* app) {
    scene.BeginBatch();
    BuildCamera(scene);
    BuildDrawing(scene);
    auto* levelVehicle = scene.CreateGameObject("LevelVehicle")->AddComponent<LevelVehicle>();
    auto* controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();

    GameObject* canvasObject = scene.CreateGameObject("GameUI");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    auto* ui = canvasObject->AddComponent<GameUIHandle>();
    Transform& canvas = canvasObject->transform();
    GameUIHandle::Parts parts;
    BuildTopBar(scene, canvas, parts);
    BuildTryAgainBanner(scene, canvas, BuildBottomBar(scene, canvas, *ui, parts));
    parts.winDialog = BuildWinDialog(scene, canvas, *ui);
    BuildDialogs(scene, canvas, parts);
    ui->SetParts(parts);
    controller->winDialog = parts.winDialog;

    GameObject* context = scene.CreateGameObject("SceneContext");
    context->AddComponent<SceneContext>(
        app, std::vector<Installer>{PlaySceneSystemsInstaller(scene, levelVehicle, controller, ui),
                                    WorldOpenProgressInstaller()});
    scene.EndBatch();
}

Vec2 GameLevelScene::MoveButtonScreenCenter(const Scene& scene, DurectionTruck dir) {
    GameObject* button = scene.Find(dir == DurectionTruck::left ? "MoveLeft" : "MoveRight");
    const RectTransform* rt = button ? button->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas) return {};
    return canvas->CanvasToScreen(rt->CanvasRect().Center());
}

}  // namespace lh

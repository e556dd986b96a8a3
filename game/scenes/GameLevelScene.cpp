/*
 * Builds the whole play scene in code: camera, drawing objects, vehicle and game controllers, the
 * canvas with its bars and dialogs, and the scene container that ties them together. The builders
 * each make one part of the screen and return what others need or store it in GameUIHandle::Parts,
 * which Build passes to the UI handle once it is filled. The order matters: the camera comes first
 * because later builders look it up, and the bottom bar comes before the banner and snapshot
 * dialog that use its buttons. The two functions at the end report where on-screen controls are in
 * screen coordinates.
 */
#include "game/scenes/GameLevelScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsButton.h"
#include "game/ads/PlaySceneAdsController.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/DrawPointView.h"
#include "game/drawing/LensCamera.h"
#include "game/hints/DrawHelpLines.h"
#include "game/hints/RecorderDrawLines.h"
#include "game/level/play/HelpDialog.h"
#include "game/drawing/InputSystem.h"
#include "game/level/play/AddStarEffect.h"
#include "game/level/play/AskDialog.h"
#include "game/level/play/CameraInput.h"
#include "game/level/play/DiskDialog.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameSceneManager.h"
#include "game/level/play/GameSceneStars.h"
#include "game/level/play/GameStar.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/LevelFailWatcher.h"
#include "game/level/play/MessageDialog.h"
#include "game/level/play/PauseDialog.h"
#include "game/level/play/PlaySceneSystemsInstaller.h"
#include "game/level/play/Screenshoot.h"
#include "game/level/play/SpaceControll.h"
#include "game/level/play/TryAgainBanner.h"
#include "game/level/play/WinDialog.h"
#include "game/navigation/WorldOpenProgressInstaller.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/LevelProgressInstaller.h"
#include "game/rewards/LevelProgressUI.h"
#include "game/routing/PathfinderController.h"
#include "game/services/GameText.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

// Has to run before BuildDrawingAids, which copies the background colour found through
// Camera::Main, and before BuildWinDialog, which looks for the Screenshoot added here.
GameObject* BuildCamera(Scene& scene) {
    GameObject* go = scene.CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = GameLevelScene::CameraSize;
    camera->backgroundColor = WidgetStyle::Level().sky;
    go->AddComponent<CameraInput>();
    go->AddComponent<Screenshoot>();
    return go;
}

// The drawing controller with the line rules and the line template of the world: lines under
// water have a template of their own, light in the water, that sinks slowly.
DrawLineManager* BuildDrawing(Scene& scene, LevelsWorlds world) {
    // Its top edge is the lower edge of the drawable zone.
    GameObject* band = scene.CreateGameObject("MenuBand");
    // Converts the band's canvas height to world units: its share of a 1080-unit canvas times the
    // view height of 2 x CameraSize, counted up from the lower edge at -CameraSize. With a size of
    // 5 and a band of 162, for example, that is -5 + 0.15 x 10 = -3.5.
    const float bandTop =
        -GameLevelScene::CameraSize + GameLevelScene::MenuBandHeight / 1080 * 2 * GameLevelScene::CameraSize;
    band->transform().SetPosition({0, bandTop, 0});
    GameObject* go = scene.CreateGameObject("DrawLines");
    go->AddComponent<InputSystem>();
    go->AddComponent<PathfinderController>();
    auto* manager = go->AddComponent<DrawLineManager>();
    go->AddComponent<RecorderDrawLines>();
    auto* helpLines = go->AddComponent<DrawHelpLines>();
    manager->menuPosition = band;
    // At most one of the two modes is on; in any other world both are false and the ordinary
    // template is used, as it also is in space.
    manager->underwaterMode = world == LevelsWorlds::underwater;
    manager->spaceMode = world == LevelsWorlds::space;
    const char* lineTemplate = world == LevelsWorlds::underwater ? GameLevelScene::UnderwaterLineTemplate
                                                                 : GameLevelScene::LineTemplate;
    // The player's lines and the hint lines share one template, so a change of template for a
    // world reaches both. Without the Resources service both stay unassigned and the scene is
    // built all the same.
    if (Resources* resources = scene.engine().GetService<Resources>())
        manager->DrawLinePrefab = helpLines->DrawLinePrefab = resources->LoadPrefab(lineTemplate);
    return manager;
}

// The finger marker, and the magnifier: a camera over the finger whose picture shows in a lens
// at the top left while a stroke is drawn with the magnifier switched on.
void BuildDrawingAids(Scene& scene, Transform& canvas, DrawLineManager& manager) {
    GameObject* marker = scene.CreateGameObject("FingerMarker");
    auto* dot = marker->AddComponent<SpriteRenderer>();
    dot->shape = SpriteShape::Circle;
    dot->size = {1, 1};
    dot->sortingOrder = 60;
    marker->transform().SetLocalScale({0.4f, 0.4f, 1});
    marker->AddComponent<DrawPointView>();

    const Widgets kit(scene, WidgetStyle::Level());
    // Hangs from the middle of the canvas's top edge, 190 units down. The inner picture is 316
    // wide against 340 here, which leaves a dark frame of 12 units on each side.
    RectTransform* lens = kit.AddRect("MagnifierCanvas", canvas, {0.5f, 1}, {0, -190}, {340, 340});
    kit.AddImage(lens, kit.style.ink)->cornerRadius = 24;
    RectTransform* picture = kit.AddRect("Picture", lens->transform(), {0.5f, 0.5f}, {0, 0}, {316, 316});
    auto* view = picture->gameObject().AddComponent<RawImage>();
    view->raycastTarget = false;
    lens->gameObject().SetActive(false);

    GameObject* camera = scene.CreateGameObject("MagnifierCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->SetActive(false);
    auto* lensCamera = camera->AddComponent<Camera>();
    lensCamera->orthographicSize = 1.5f;
    lensCamera->depth = 1;
    // The lens camera has a background colour of its own, so it takes over the main camera's;
    // otherwise the picture's background could differ from the level around it. With no main
    // camera it keeps its default.
    if (const Camera* main = Camera::Main(scene)) lensCamera->backgroundColor = main->backgroundColor;
    // One texture, held by both: the camera draws into it and the RawImage shows it. It is square
    // like the picture, and with a half height of 1.5 it covers 3 x 3 world units.
    lensCamera->targetTexture = view->texture = std::make_shared<RenderTexture>(256, 256);
    camera->AddComponent<LensCamera>()->vewImage = &lens->gameObject();
    manager.extCamera = camera;
    manager.magnifierCanvas = &lens->gameObject();
}

// Level number (top left) and star counter with its flash (top right).
void BuildTopBar(Scene& scene, Transform& canvas, GameUIHandle::Parts& parts) {
    const Widgets kit(scene, WidgetStyle::Level());
    RectTransform* level = kit.AddRect("LevelNumber", canvas, {0, 1}, {28, -24}, {220, 130});
    kit.AddImage(level, kit.style.buttonFill)->cornerRadius = 24;
    RectTransform* caption = kit.AddRect("Caption", level->transform(), {0.5f, 1}, {0, -8}, {200, 40});
    kit.AddLabel(caption->transform(), GameText::Get("level.caption", "LEVEL"), 30, kit.style.ink);
    RectTransform* number = kit.AddRect("Number", level->transform(), {0.5f, 0}, {0, 6}, {200, 84});
    parts.levelNumber = kit.AddLabel(number->transform(), "", 70, kit.style.ink);

    RectTransform* stars = kit.AddRect("Stars", canvas, {1, 1}, {-28, -24}, {250, 130});
    kit.AddImage(stars, kit.style.buttonFill)->cornerRadius = 24;
    RectTransform* flash = kit.AddRect("Flash", stars->transform(), {0.3f, 0.5f}, {0, 0}, {120, 120});
    // Fully transparent and disabled to begin with; AddStarEffect gets the image and its rect and
    // is what brings it to life.
    Image* flashImage = kit.AddImage(flash, kit.style.gold.WithAlpha(0), ImageShape::Circle);
    flashImage->raycastTarget = false;
    flashImage->SetEnabled(false);
    auto* effect = flash->gameObject().AddComponent<AddStarEffect>();
    effect->image = flashImage;
    effect->rt = flash;
    RectTransform* icon = kit.AddRect("Icon", stars->transform(), {0, 0.5f}, {16, 0}, {100, 110});
    kit.AddLabel(icon->transform(), "★", 92, kit.style.gold);
    // The counter takes the first text among its children: the count.
    RectTransform* count = kit.AddRect("Count", stars->transform(), {1, 0.5f}, {-16, 0}, {120, 110});
    // Belongs on Count and not on the Stars panel, because there the first text found would be the
    // star icon's glyph.
    count->gameObject().AddComponent<GameSceneStars>();
    kit.AddLabel(count->transform(), "5", 76, kit.style.ink);
}

// The band at the bottom: the move buttons at the sides, home, restart, hint and magnifier
// in the middle, the snapshot button at the right; returns the restart button.
Button* BuildBottomBar(Scene& scene, Transform& canvas, GameUIHandle& ui, GameUIHandle::Parts& parts,
                       Button*& disk) {
    // Fills parts with the controls the UI handle needs and disk with the snapshot button, so disk
    // is valid only after the call. The callbacks keep a pointer to ui, which lives on the canvas
    // object above these buttons.
    const Widgets kit(scene, WidgetStyle::Level());
    RectTransform* band =
        kit.AddRect("MenuBand", canvas, {0.5f, 0}, {0, 0}, {1920, GameLevelScene::MenuBandHeight});
    kit.AddImage(band, kit.style.band, ImageShape::Rect)->raycastTarget = false;

    // A stretched parent without graphics lets both move buttons be switched as one object, just
    // as the joystick has its own parent below.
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
        Button* b = kit.AddButton(m.name, horizontal->transform(), m.anchor, m.offset, {260, 142}, m.label);
        // Taken out of m as a plain int, because m refers to a local array and the callbacks run
        // long after it is gone; OnStartMoveButton and OnStopMoveButton get the same number, so a
        // release can be matched to its press.
        const int dir = static_cast<int>(m.dir);
        GameUIHandle* handle = &ui;
        b->OnPress.Add([handle, dir] { handle->OnStartMoveButton(dir); });
        b->OnRelease.Add([handle, dir] { handle->OnStopMoveButton(dir); });
    }
    // The space joystick comes with the space levels: a pad at the bottom right, in the band,
    // and the knob on it (it moves up to one world unit, JoystickReach canvas units, each way).
    GameObject* joystick = scene.CreateGameObject("JoystickInput", &canvas);
    joystick->AddComponent<RectTransform>()->Stretch();
    // Wide enough for the knob at full deflection: with a reach of 100 the pad is 2 x 100 + 110 =
    // 310, and the 110-wide knob moved by 100 ends at 100 + 55 = 155, just at the pad's edge.
    RectTransform* pad =
        kit.AddRect("JoystickPad", joystick->transform(), {1, 0},
                    {-GameLevelScene::JoystickCorner.x, GameLevelScene::JoystickCorner.y},
                    {2 * GameLevelScene::JoystickReach + 110, 2 * GameLevelScene::JoystickReach + 110});
    // Makes the anchored position above refer to the pad's centre, so JoystickCorner is the
    // distance of that centre from the lower right corner; x is negated because the offset runs
    // leftwards.
    pad->pivot = {0.5f, 0.5f};
    Image* ring = kit.AddImage(pad, kit.style.ink.WithAlpha(0.35f), ImageShape::Circle);
    ring->outlineWidth = 6;
    ring->outlineColor = kit.style.accent;
    ring->raycastTarget = false;
    RectTransform* knob = kit.AddRect("Knob", pad->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
    Image* cap = kit.AddImage(knob, kit.style.buttonFill, ImageShape::Circle);
    cap->outlineWidth = kit.style.outlineWidth;
    cap->outlineColor = kit.style.accent;
    cap->raycastTarget = false;
    // Sits on the knob itself. Ring, knob and arrows all have raycastTarget off, so these graphics
    // do not take part in UI hit tests and the touch is not caught by them.
    auto* stick = knob->gameObject().AddComponent<SpaceControll>();
    RectTransform* arrows = kit.AddRect("Arrows", knob->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
    kit.AddLabel(arrows->transform(), "✥", 80, kit.style.accent)->raycastTarget = false;
    arrows->gameObject().SetActive(false);
    stick->arrowsView = &arrows->gameObject();
    joystick->SetActive(false);
    parts.joystickInput = joystick;

    GameUIHandle* handle = &ui;
    // The centres run from -225 to 375 in steps of 150 with 130-wide buttons, so the gaps are 20;
    // a button added to the row should keep that step.
    Button* home = kit.AddButton("Home", band->transform(), {0.5f, 0.5f}, {-225, 0}, {130, 130}, "⌂");
    home->OnClick.Add([handle] { handle->OnButtonHome(); });
    Button* restart = kit.AddButton("Restart", band->transform(), {0.5f, 0.5f}, {-75, 0}, {130, 130}, "↻");
    restart->OnClick.Add([handle] { handle->OnButtonRestart(); });
    // Hints arrive with the hint system; until then the button stays hidden.
    Button* help = kit.AddButton("Help", band->transform(), {0.5f, 0.5f}, {75, 0}, {130, 130}, "?");
    help->gameObject().SetActive(false);
    parts.helpButton = help;

    RectTransform* magnifier =
        kit.AddRect("Magnifier", band->transform(), {0.5f, 0.5f}, {225, 0}, {130, 130});
    Image* back =
        kit.AddImage(magnifier, kit.style.buttonFill, ImageShape::RoundedRect, kit.style.buttonRadius);
    back->outlineWidth = kit.style.outlineWidth;
    back->outlineColor = kit.style.ink;
    auto* toggle = magnifier->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = back;
    RectTransform* on = kit.AddRect("On", magnifier->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96});
    Image* onImage = kit.AddImage(on, kit.style.accent, ImageShape::Circle);
    onImage->raycastTarget = false;
    toggle->graphic = onImage;
    kit.AddLabel(magnifier->transform(), "⊕", 72, kit.style.ink);
    parts.magnifierToggle = toggle;

    // The snapshot dialog's button, shown once the level turns out to be legacy.
    disk = kit.AddButton("Disk", band->transform(), {0.5f, 0.5f}, {375, 0}, {130, 130},
                         GameText::Get("snapshot.title", "Snapshot"), {}, {}, 30);
    if (Text* label = disk->gameObject().GetComponentInChildren<Text>()) label->bestFit = true;
    disk->gameObject().SetActive(false);
    return restart;
}

// The snapshot dialog over its fader: save, restore (available once saved) and close.
void BuildDiskDialog(Scene& scene, Transform& canvas, Button* open) {
    const Widgets kit(scene, WidgetStyle::Level());
    GameObject* root = scene.CreateGameObject("DiskDialog", &canvas);
    root->AddComponent<RectTransform>()->Stretch();
    // The component is on the root, which stays active, while the child "Dialog" is what gets
    // hidden; a component on the hidden child would be switched off together with it.
    auto* disk = root->AddComponent<DiskDialog>();
    RectTransform* faderRect = kit.AddStretched("Fader", root->transform());
    Image* fader = kit.AddImage(faderRect, Color::Black().WithAlpha(0), ImageShape::Rect);
    // The fader covers the whole screen even at alpha 0, so it must not take touches, or they
    // would stop there instead of reaching what lies below.
    fader->raycastTarget = false;
    GameObject* dialog = scene.CreateGameObject("Dialog", &root->transform());
    dialog->AddComponent<RectTransform>()->Stretch();
    RectTransform* panel = kit.AddRect("Panel", dialog->transform(), {0.5f, 0.5f}, {0, 0}, {820, 420});
    Image* back = kit.AddImage(panel, kit.style.panel, ImageShape::RoundedRect, 36);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.ink;
    RectTransform* title = kit.AddRect("Title", panel->transform(), {0.5f, 1}, {0, -30}, {700, 90});
    kit.AddLabel(title->transform(), GameText::Get("snapshot.title", "Snapshot"), 64, Color::White())
        ->bestFit = true;
    Button* save = kit.AddButton("Save", panel->transform(), {0.5f, 0}, {-190, 60}, {320, 130},
                                 GameText::Get("snapshot.save", "Save"), kit.style.accent, Color::White());
    Button* load = kit.AddButton("Restore", panel->transform(), {0.5f, 0}, {190, 60}, {320, 130},
                                 GameText::Get("snapshot.restore", "Restore"), kit.style.gold);
    Button* close = kit.AddButton("Close", panel->transform(), {1, 1}, {30, 30}, {100, 100}, "✕");
    disk->dialog = dialog;
    disk->fader = fader;
    disk->load = load;
    disk->openButton = &open->gameObject();
    dialog->SetActive(false);
    GameSceneManager* manager = scene.CreateGameObject("GameSceneManager")->AddComponent<GameSceneManager>();
    save->OnClick.Add([manager] { manager->OnSaveGame(); });
    load->OnClick.Add([manager] { manager->OnRestoreGame(); });
    close->OnClick.Add([disk] { disk->Show(false); });
    open->OnClick.Add([disk] { disk->Show(true); });
}

// The try-again banner at the top middle, hidden until the level is lost, and the watcher
// that decides when it is.
void BuildTryAgainBanner(Scene& scene, Transform& canvas, Button* restart) {
    const Widgets kit(scene, WidgetStyle::Level());
    scene.CreateGameObject("LevelFailWatcher")->AddComponent<LevelFailWatcher>();
    GameObject* root = scene.CreateGameObject("TryAgain", &canvas);
    root->AddComponent<RectTransform>()->Stretch();
    // The banner's panel is a child of the object carrying TryAgainBanner, so the component can
    // hide the panel and stay active itself.
    RectTransform* panel = kit.AddRect("Banner", root->transform(), {0.5f, 1}, {0, -30}, {940, 190});
    Image* back = kit.AddImage(panel, kit.style.panel.WithAlpha(0.94f), ImageShape::RoundedRect, 36);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.gold;
    back->raycastTarget = false;
    RectTransform* title = kit.AddRect("Title", panel->transform(), {0.5f, 1}, {0, -14}, {880, 96});
    // Long translations shrink to fit.
    kit.AddLabel(title->transform(), GameText::Get("level.fail.title", "TRY AGAIN"), 76, kit.style.gold)
        ->bestFit = true;
    RectTransform* reason = kit.AddRect("Reason", panel->transform(), {0.5f, 0}, {0, 18}, {880, 64});
    Text* reasonText = kit.AddLabel(reason->transform(), "", 42, Color::White());
    reasonText->bestFit = true;
    root->AddComponent<TryAgainBanner>()->SetParts(&panel->gameObject(), reasonText, restart);
}

// A panel dialog with a message, the coins and its buttons, hidden until shown.
RectTransform* DialogPanel(Scene& scene, Transform& canvas, const char* name, Text*& message, Text*& coins) {
    // Returns the inner panel, not the dialog object: callers add buttons to the panel and reach
    // the object that is hidden and holds the CanvasGroup through the panel's parent. The message
    // and coins labels come back through the reference parameters.
    const Widgets kit(scene, WidgetStyle::Level());
    GameObject* go = scene.CreateGameObject(name, &canvas);
    go->AddComponent<RectTransform>()->Stretch();
    kit.AddImage(go->GetComponent<RectTransform>(), Color::Black().WithAlpha(0.5f), ImageShape::Rect);
    go->AddComponent<CanvasGroup>();
    RectTransform* panel = kit.AddRect("Panel", go->transform(), {0.5f, 0.5f}, {0, 0}, {900, 520});
    Image* back = kit.AddImage(panel, kit.style.panel);
    back->cornerRadius = 36;
    RectTransform* text = kit.AddRect("Message", panel->transform(), {0.5f, 1}, {0, -50}, {800, 220});
    message = kit.AddLabel(text->transform(), "", 46, Color::White());
    message->wrap = true;
    RectTransform* purse = kit.AddRect("Coins", panel->transform(), {0.5f, 0.5f}, {0, -40}, {400, 70});
    coins = kit.AddLabel(purse->transform(), "0", 44, kit.style.gold);
    go->SetActive(false);
    return panel;
}

void BuildDialogs(Scene& scene, Transform& canvas, GameUIHandle::Parts& parts) {
    const Widgets kit(scene, WidgetStyle::Level());
    // One pair of variables serves both dialogs and the second DialogPanel call overwrites them,
    // so askDialog->SetParts has to come before it; otherwise the question would be written into
    // the other dialog's label.
    Text *message = nullptr, *coins = nullptr;
    RectTransform* ask = DialogPanel(scene, canvas, "AskDialog", message, coins);
    Button* yes = kit.AddButton("Yes", ask->transform(), {0.5f, 0}, {-160, 40}, {260, 110},
                                GameText::Get("dialog.yes", "Yes"), kit.style.accent, Color::White());
    Button* no = kit.AddButton("No", ask->transform(), {0.5f, 0}, {160, 40}, {260, 110},
                               GameText::Get("dialog.no", "No"));
    auto* askDialog = ask->gameObject().transform().Parent()->gameObject().AddComponent<AskDialog>();
    askDialog->SetDialogName("AskDialog");
    askDialog->SetCloseButton(no);
    askDialog->SetParts(yes, message, coins);
    parts.askDialog = askDialog;

    RectTransform* info = DialogPanel(scene, canvas, "MessageDialog", message, coins);
    Button* ok = kit.AddButton("Close", info->transform(), {0.5f, 0}, {-160, 40}, {260, 110},
                               GameText::Get("dialog.ok", "OK"));
    Button* ads = kit.AddButton("Ads", info->transform(), {0.5f, 0}, {160, 40}, {260, 110},
                                "▶ " + GameText::Get("dialog.ad", "Ad"), kit.style.gold);
    auto* messageDialog = info->gameObject().transform().Parent()->gameObject().AddComponent<MessageDialog>();
    messageDialog->SetDialogName("MessageDialog");
    messageDialog->SetCloseButton(ok);
    messageDialog->SetParts(message, coins, ads);
    parts.messageDialog = messageDialog;

    // The hint dialog: a bar at the top, so the recorded strokes over the level stay in view.
    GameObject* hint = scene.CreateGameObject("HelpDialog", &canvas);
    // Built by hand because DialogPanel would lay a half-black sheet over the level, under which
    // the strokes would be harder to see.
    hint->AddComponent<RectTransform>()->Stretch();
    hint->AddComponent<CanvasGroup>();
    RectTransform* bar = kit.AddRect("Panel", hint->transform(), {0.5f, 1}, {0, -40}, {900, 130});
    kit.AddImage(bar, kit.style.panel)->cornerRadius = 36;
    RectTransform* caption = kit.AddRect("Caption", bar->transform(), {0.5f, 0.5f}, {-120, 0}, {560, 100});
    kit.AddLabel(caption->transform(), GameText::Get("hint.caption", "HINT"), 54, Color::White());
    Button* close = kit.AddButton("Close", bar->transform(), {1, 0.5f}, {-150, 0}, {240, 100},
                                  GameText::Get("dialog.ok", "OK"), kit.style.accent, Color::White());
    auto* helpDialog = hint->AddComponent<HelpDialog>();
    helpDialog->SetDialogName("HelpDialog");
    helpDialog->SetCloseButton(close);
    hint->SetActive(false);
    parts.helpDialog = helpDialog;
}

// The level menu while paused: resume (its close button), restart and home.
PauseDialog* BuildPauseDialog(Scene& scene, Transform& canvas, GameUIHandle& ui) {
    const Widgets kit(scene, WidgetStyle::Level());
    GameObject* go = scene.CreateGameObject(PauseDialog::Name, &canvas);
    go->AddComponent<RectTransform>()->Stretch();
    kit.AddImage(go->GetComponent<RectTransform>(), Color::Black().WithAlpha(0.5f), ImageShape::Rect);
    go->AddComponent<CanvasGroup>();
    RectTransform* panel = kit.AddRect("Panel", go->transform(), {0.5f, 0.5f}, {0, 0}, {700, 600});
    kit.AddImage(panel, kit.style.panel)->cornerRadius = 36;
    RectTransform* title = kit.AddRect("Title", panel->transform(), {0.5f, 1}, {0, -30}, {600, 100});
    kit.AddLabel(title->transform(), GameText::Get("pause.title", "PAUSED"), 70, kit.style.gold)->bestFit =
        true;
    Transform& p = panel->transform();
    Button* resume = kit.AddButton("Resume", p, {0.5f, 1}, {0, -170}, {480, 110},
                                   GameText::Get("pause.resume", "Resume"), kit.style.accent, Color::White());
    Button* restart = kit.AddButton("Restart", p, {0.5f, 1}, {0, -310}, {480, 110},
                                    "↻ " + GameText::Get("pause.restart", "Restart"));
    Button* home = kit.AddButton("Home", p, {0.5f, 1}, {0, -450}, {480, 110},
                                 "⌂ " + GameText::Get("pause.home", "Levels"));
    auto* dialog = go->AddComponent<PauseDialog>();
    // Resume gets no callback of its own here, because this call makes it the button that closes
    // the dialog.
    dialog->SetCloseButton(resume);
    GameUIHandle* handle = &ui;
    // The menu is closed before the handler runs, so restart and home act on a level whose pause
    // dialog is already shut. Both callbacks keep plain pointers, which works because dialog and
    // handle are components of the same scene.
    restart->OnClick.Add([dialog, handle] {
        dialog->Close(true);
        handle->OnButtonRestart();
    });
    home->OnClick.Add([dialog, handle] {
        dialog->Close(true);
        handle->OnButtonHome();
    });
    go->SetActive(false);
    return dialog;
}

// Fills the dialog's public fields as the rows are made and passes the rest in one SetParts call.
// The dialog is left inactive at the end, so whoever looks for its children later has to include
// inactive objects.
WinDialog* BuildWinDialog(Scene& scene, Transform& canvas, GameUIHandle& ui) {
    const Widgets kit(scene, WidgetStyle::Level());
    GameObject* go = scene.CreateGameObject("WinDialog", &canvas);
    go->AddComponent<RectTransform>()->Stretch();
    // The background fades in to 0.95 whenever the dialog opens.
    kit.AddImage(go->GetComponent<RectTransform>(), kit.style.panel.WithAlpha(0), ImageShape::Rect);
    auto* dialog = go->AddComponent<WinDialog>();
    Transform& root = go->transform();

    // Laid out for the shortest canvas (21:9, about 940 units high) and the narrowest (4:3, about
    // 1660 wide): rows hang from the top, the buttons stand on the bottom. The middle row holds
    // the level's picture on the left and the gift or next-world panel on the right.
    RectTransform* title = kit.AddRect("Title", root, {0.5f, 1}, {0, -20}, {900, 100});
    dialog->levelNumber = kit.AddLabel(title->transform(), "Level", 80, Color::White());
    RectTransform* subtitle = kit.AddRect("Subtitle", root, {0.5f, 1}, {0, -120}, {900, 50});
    kit.AddLabel(subtitle->transform(), GameText::Get("level.delivered", "DELIVERED!"), 42, kit.style.gold);

    RectTransform* stars = kit.AddRect("Stars", root, {0.5f, 1}, {0, -180}, {730, 130});
    // Offsets are (i - 2) * 150, so -300, -150, 0, 150 and 300; with 130-wide stars the row is 4 x
    // 150 + 130 = 730 units, the width of its parent. Another number of stars needs a new centre
    // index and width.
    for (int i = 0; i < 5; ++i) {
        RectTransform* star =
            kit.AddRect("Star", stars->transform(), {0.5f, 0.5f}, {(i - 2) * 150.f, 0}, {130, 130});
        Text* glyph = kit.AddLabel(star->transform(), "★", 120, kit.style.gold);
        glyph->color.a = 0;
        glyph->transform().SetLocalScale({0.3f, 0.3f, 1});
        auto* gameStar = star->gameObject().AddComponent<GameStar>();
        gameStar->image = glyph;
    }
    dialog->stars = &stars->gameObject();

    // The picture of the won level, with its tick inside its top right corner.
    constexpr float rowTop = -325, rowWidth = 1466, pictureWidth = 480, rowHeight = 270;
    RectTransform* shot = kit.AddRect("Screenshot", root, {0.5f, 1}, {0, rowTop}, {pictureWidth, rowHeight});
    // Moves the picture to the left end of the centred row: (480 - 1466) / 2 = -493, so it spans
    // -733 to -253.
    shot->anchoredPosition.x = (pictureWidth - rowWidth) / 2;
    Image* picture = kit.AddImage(shot, Color::White().WithAlpha(0), ImageShape::Rect);
    picture->preserveAspect = true;
    RectTransform* tick = kit.AddRect("Done", shot->transform(), {1, 1}, {-10, -10}, {90, 90});
    Text* tickImage = kit.AddLabel(tick->transform(), "✔", 80, kit.style.accent.WithAlpha(0));
    // The Screenshoot was put on the camera by BuildCamera; it gets the picture and the tick, and
    // both stay transparent until something raises their alpha. If it is not found, the two are
    // simply not connected to it.
    if (Screenshoot* screenshoot = Screenshoot::instance(scene)) {
        screenshoot->img = picture;
        screenshoot->doneIco = tickImage;
    }

    RectTransform* coins = kit.AddRect("Coins", root, {0.5f, 1}, {-170, -610}, {500, 90});
    kit.AddImage(coins, Color::Black().WithAlpha(0.25f))->cornerRadius = 40;
    RectTransform* coin = kit.AddRect("Coin", coins->transform(), {0, 0.5f}, {20, 0}, {64, 64});
    kit.AddImage(coin, kit.style.gold, ImageShape::Circle);
    RectTransform* amount = kit.AddRect("Amount", coins->transform(), {0.5f, 0.5f}, {30, 0}, {380, 90});
    dialog->coinsText = kit.AddLabel(amount->transform(), "+0", 60, Color::White());
    dialog->coinsParent = &coins->gameObject();

    GameUIHandle* handle = &ui;
    Button* home = kit.AddButton("Home", root, {0.5f, 0}, {-330, 20}, {220, 140}, "⌂");
    home->OnClick.Add([handle] { handle->OnButtonHome(); });
    Button* replay = kit.AddButton("Replay", root, {0.5f, 0}, {-80, 20}, {220, 140}, "↻");
    replay->OnClick.Add([handle] { handle->OnButtonRestartFromEndLevelDialog(); });
    Button* next =
        kit.AddButton("Next", root, {0.5f, 0}, {240, 20}, {360, 140},
                      GameText::Get("level.next", "NEXT") + " ▶", kit.style.accent, Color::White());
    next->OnClick.Add([handle] { handle->OnButtonNext(); });

    WinDialog::Parts parts;
    // What is left of the row after the picture and a gap of 30: 1466 - 480 - 30 = 956 wide,
    // centred at (1466 - 956) / 2 = 255, which spans -223 to 733. That mirrors the picture's left
    // edge at -733 and stays inside half of the narrowest canvas, 830.
    const Vec2 panelSize{rowWidth - pictureWidth - 30, rowHeight};
    const Vec2 panelAt{(rowWidth - panelSize.x) / 2, rowTop};
    // Both parents get exactly the same rectangle, so only one of them can have visible content at
    // a time without overlap.
    parts.giftDialogParent = kit.AddRect("GiftDialogParent", root, {0.5f, 1}, panelAt, panelSize);
    parts.worldProgressParent = kit.AddRect("WorldProgressParent", root, {0.5f, 1}, panelAt, panelSize);
    parts.picture = shot;
    parts.nextButton = next;
    // Placed beside the coins: those span -420 to 80, the button 110 to 410. One unit lower and
    // two shorter than the 90-high counter, it has the same vertical centre, -655.
    parts.x2CoinsButton = kit.AddButton<AdsButton>("X2Coins", root, {0.5f, 1}, {260, -611}, {300, 88}, "▶ x2",
                                                   kit.style.gold, kit.style.ink, 56);
    dialog->SetParts(parts);
    // The level-progress strip between the coins and the buttons.
    LevelProgressUI* strip = LevelProgressUI::Create(scene, root, {0, -708});
    // The strip is started by the dialog's signal; it is a child of the dialog, so it is inactive
    // along with it until the dialog opens.
    dialog->OnProgressActivated.Add([strip] { strip->Activated(); });
    go->SetActive(false);
    return dialog;
}

}  // namespace

// app may be null: then no player model is found and the world falls back to simple. editHints
// reaches the scene only as the draw manager's editHelpMode.
void GameLevelScene::Build(Scene& scene, DiContainer* app, bool editHints) {
    scene.BeginBatch();
    BuildCamera(scene);
    const PlayerGameModel* player = app ? app->TryResolve<PlayerGameModel>() : nullptr;
    DrawLineManager* drawing = BuildDrawing(scene, player ? player->CurrentWorld() : LevelsWorlds::simple);
    drawing->editHelpMode = editHints;
    auto* levelVehicle = scene.CreateGameObject("LevelVehicle")->AddComponent<LevelVehicle>();
    auto* controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();

    GameObject* canvasObject = scene.CreateGameObject("GameUI");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    auto* ui = canvasObject->AddComponent<GameUIHandle>();
    Transform& canvas = canvasObject->transform();
    GameUIHandle::Parts parts;
    BuildTopBar(scene, canvas, parts);
    BuildDrawingAids(scene, canvas, *drawing);
    Button* disk = nullptr;
    // The nested call runs first, so the bottom bar exists, and disk is set, before the banner is
    // built around the returned restart button.
    BuildTryAgainBanner(scene, canvas, BuildBottomBar(scene, canvas, *ui, parts, disk));
    parts.winDialog = BuildWinDialog(scene, canvas, *ui);
    // The true argument includes inactive objects, needed because BuildWinDialog has just
    // deactivated the dialog that holds the strip.
    LevelProgressUI* strip = parts.winDialog->gameObject().GetComponentInChildren<LevelProgressUI>(true);
    BuildDialogs(scene, canvas, parts);
    parts.pauseDialog = BuildPauseDialog(scene, canvas, *ui);
    BuildDiskDialog(scene, canvas, disk);
    // The builders that write to parts have run by now; a new part has to be stored before this
    // line to reach the handle.
    ui->SetParts(parts);
    controller->winDialog = parts.winDialog;

    GameObject* context = scene.CreateGameObject("SceneContext");
    // The installers receive objects made above, so the context comes last. The lambda keeps a
    // reference to scene and a pointer to ui; both must still exist when it is run.
    context->AddComponent<SceneContext>(
        app, std::vector<Installer>{
                 PlaySceneSystemsInstaller(scene, levelVehicle, controller, ui),
                 LevelProgressInstaller(strip), WorldOpenProgressInstaller(),
                 [ui, &scene](DiContainer& c) { PlaySceneAdsController::Bind(c, ui, scene.engine()); }});
    scene.EndBatch();
}

// Takes the knob's world position through the main camera. Without a joystick or a camera it
// returns a default Vec2, the same answer MoveButtonScreenCenter gives when its button is not
// found.
Vec2 GameLevelScene::JoystickScreenCenter(const Scene& scene) {
    const SpaceControll* stick = SpaceControll::instance(scene);
    const Camera* camera = Camera::Main(scene);
    if (!stick || !camera) return {};
    return camera->WorldToScreen({stick->ButtonPosition(), 0});
}

// Looks the button up by the names given in BuildBottomBar, so the two must change together; any
// direction other than left gives the right button. As canvas UI, its position goes through the
// canvas and not through the camera.
Vec2 GameLevelScene::MoveButtonScreenCenter(const Scene& scene, DurectionTruck dir) {
    GameObject* button = scene.Find(dir == DurectionTruck::left ? "MoveLeft" : "MoveRight");
    // Each step passes null on, so the single check on canvas covers a missing button, rect or
    // canvas.
    const RectTransform* rt = button ? button->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas) return {};
    return canvas->CanvasToScreen(rt->CanvasRect().Center());
}

}  // namespace lh

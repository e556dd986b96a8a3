/*
 * Assembles the test drive in code, inside one scene batch: canvas, track, level manager, follow
 * camera, drive screen and finally the scene container. The drive buttons feed a VehicleMoveInput
 * on the screen's root, and the screen object is given that input together with Back and Restart.
 * The finished screen is then handed to PlayTestUI and to the installer, so it has to exist before
 * both. A missing track or camera does not stop the build.
 */
#include "game/scenes/VehicleDriveScene.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameText.h"
#include "game/vehicle/DriveCamera.h"
#include "game/vehicle/InGameScreen.h"
#include "game/vehicle/PlayLevelManager.h"
#include "game/vehicle/PlayTestUI.h"
#include "game/vehicle/VehicleDriveSceneInstaller.h"
#include "game/vehicle/VehicleMoveInput.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

// Height of the button band at the bottom, reference pixels.
constexpr float kBandHeight = 170;

// A missing resource service, a prefab that does not load and a failed instantiation all end in
// the same logged error, and the caller carries on without a track.
void BuildTrack(Scene& scene) {
    Resources* resources = scene.engine().GetService<Resources>();
    std::shared_ptr<const Prefab> track =
        resources ? resources->LoadPrefab(VehicleDriveScene::TrackPrefab) : nullptr;
    if (!track || !Instantiate(*track, scene))
        Log::Error("VehicleDriveScene: the test track cannot be built");
}

// The drive buttons at the ends of the band at the bottom, Back and Restart in its middle, the
// title at the top.
InGameScreen* BuildScreen(Scene& scene, Transform& canvas) {
    const Widgets kit(scene, WidgetStyle::Level());
    GameObject* root = scene.CreateGameObject("InGameScreen", &canvas);
    root->AddComponent<RectTransform>()->Stretch();
    auto* screen = root->AddComponent<InGameScreen>();
    auto* move = root->AddComponent<VehicleMoveInput>();

    // The band spans the whole width, whatever the window's shape.
    RectTransform* band = kit.AddRect("MenuBand", root->transform(), {0.5f, 0}, {0, 0}, {0, kBandHeight});
    band->SetAnchors({0, 0}, {1, 0});
    // The band is a backdrop: its image takes no raycasts, so it does not catch presses that land
    // between the buttons.
    kit.AddImage(band, kit.style.band, ImageShape::Rect)->raycastTarget = false;
    Button* left = kit.AddButton("MoveLeft", band->transform(), {0, 0}, {24, 14}, {260, 142}, "◀");
    // Press and release are wired separately instead of a click, because driving lasts as long as
    // the button is held. The handlers keep a raw pointer to the input, which lives on the same
    // screen root the buttons hang under.
    left->OnPress.Add([move] { move->LeftDown(); });
    left->OnRelease.Add([move] { move->LeftUp(); });
    Button* right = kit.AddButton("MoveRight", band->transform(), {1, 0}, {-24, 14}, {260, 142}, "▶");
    right->OnPress.Add([move] { move->RightDown(); });
    right->OnRelease.Add([move] { move->RightUp(); });

    // Around the band's middle Back covers x from -265 to 75 and Restart from 95 to 225, which
    // leaves a gap of 20 between them.
    Button* back = kit.AddButton("Back", band->transform(), {0.5f, 0.5f}, {-95, 0}, {340, 130},
                                 "↩ " + GameText::Get("testdrive.back", "Garage"), {}, {}, 46);
    if (Text* label = back->gameObject().GetComponentInChildren<Text>()) label->bestFit = true;
    Button* restart = kit.AddButton("Restart", band->transform(), {0.5f, 0.5f}, {160, 0}, {130, 130}, "↻");

    RectTransform* title = kit.AddRect("Title", root->transform(), {0.5f, 1}, {0, -24}, {560, 100});
    kit.AddImage(title, kit.style.buttonFill)->cornerRadius = 24;
    RectTransform* caption = kit.AddRect("Caption", title->transform(), {0.5f, 0.5f}, {0, 0}, {520, 84});
    kit.AddLabel(caption->transform(), GameText::Get("testdrive.title", "TEST DRIVE"), 60, kit.style.ink)
        ->bestFit = true;

    // Back and Restart have no handlers of their own yet; the screen receives them here along with
    // the move input.
    screen->SetParts(move, back, restart);
    return screen;
}

}  // namespace

void VehicleDriveScene::Build(Scene& scene, DiContainer* app) {
    scene.BeginBatch();
    const Widgets kit(scene, WidgetStyle::Level());
    Transform& canvas = kit.CreateCanvas(kit.style.sky);
    BuildTrack(scene);
    // Created before the camera is set up, since DriveCamera keeps a pointer to this manager.
    auto* manager = scene.CreateGameObject("PlayLevelManager")->AddComponent<PlayLevelManager>();
    if (Camera* camera = Camera::Main(scene)) {
        camera->orthographicSize = CameraSize;
        auto* follow = camera->gameObject().AddComponent<DriveCamera>();
        follow->manager = manager;
        follow->minX = CameraMinX;
        follow->maxX = CameraMaxX;
    }
    InGameScreen* screen = BuildScreen(scene, canvas);
    canvas.gameObject().AddComponent<PlayTestUI>()->SetInGameScreen(screen);

    GameObject* context = scene.CreateGameObject("SceneContext");
    // The container comes last because its installer takes the finished screen.
    context->AddComponent<SceneContext>(app,
                                        std::vector<Installer>{VehicleDriveSceneInstaller(scene, screen)});
    scene.EndBatch();
}

}  // namespace lh

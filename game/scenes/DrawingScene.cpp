/*
 * Lays out a small level in code: camera, menu band, solid walls, two moving bodies, the magnifier
 * and the object that runs the drawing. The helpers turn position, size and colour into sprites
 * and physics definitions; Build strings them together and ends by handing DrawLineManager the
 * band's top edge, the magnifier objects and the line template. Coordinates are chosen so that
 * neighbouring pieces touch, so moving one usually means recomputing others.
 */
#include "game/scenes/DrawingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/DrawPointView.h"
#include "game/drawing/DynamicTag.h"
#include "game/drawing/InputSystem.h"
#include "game/drawing/LensCamera.h"
#include "game/routing/PathfinderController.h"

namespace lh {
namespace {

const Color kOutline = Color::Hex(0x1E2A36);

GameObject* AddShape(Scene& scene, const char* name, SpriteShape shape, Vec2 position, Vec2 size,
                     Color color) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetPosition({position, 0});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->shape = shape;
    sprite->size = size;
    sprite->color = color;
    sprite->outlineColor = kOutline;
    sprite->outlineWidth = 0.05f;
    return go;
}

BoxCollider2DDef BoxDef(Vec2 size) {
    BoxCollider2DDef def;
    def.size = size;
    return def;
}

Rigidbody2DDef BodyDef(float mass) {
    Rigidbody2DDef def;
    def.mass = mass;
    return def;
}

// Adds a collider of the sprite's own size but no Rigidbody2D, which is what sets the ground,
// walls and pillar apart from the box and ball.
void AddSolid(Scene& scene, const char* name, Vec2 position, Vec2 size, Color color) {
    GameObject* go = AddShape(scene, name, SpriteShape::Rectangle, position, size, color);
    go->AddComponent<BoxCollider2D>(BoxDef(size));
}

}  // namespace

void DrawingScene::Build(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height: 2 x 5.4 = 10.8 units, which at 16:9 gives the width of 19.2 that
    // the band and ground use.
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = Color::Hex(0xCFE8F3);

    // The visible world is 19.2 x 10.8 units; the band takes the lowest unit.
    GameObject* band =
        AddShape(scene, "MenuBand", SpriteShape::Rectangle, {0, -4.9f}, {19.2f, 1}, Color::Hex(0x2E3A48));
    band->GetComponent<SpriteRenderer>()->sortingOrder = 50;
    GameObject* menuTop = scene.CreateGameObject("MenuPosition");
    // Top edge of the band, not its centre: -4.9 + 1 / 2 = -4.4. DrawLineManager receives it as
    // menuPosition, so it has to follow any change to the band.
    menuTop->transform().SetPosition({0, -4.4f, 0});
    GameObject* caption = scene.CreateGameObject("MenuCaption");
    caption->transform().SetPosition({0, -4.9f, 0});
    auto* text = caption->AddComponent<TextRenderer>();
    text->text = "Draw above the band";
    text->size = 0.36f;
    text->color = Color::Hex(0xE8EEF2);
    text->verticalAlignment = TextVAlign::Middle;
    text->sortingOrder = 51;

    // Covers y from -4.4 to -3.6, so it stands on the band; the walls, centred at 0.9 and 9 high,
    // start at the same -3.6 and reach the top of the view at 5.4.
    AddSolid(scene, "Ground", {0, -4.0f}, {19.2f, 0.8f}, Color::Hex(0x6BA368));
    AddSolid(scene, "LeftWall", {-9.4f, 0.9f}, {0.4f, 9}, Color::Hex(0x8C6E54));
    AddSolid(scene, "RightWall", {9.4f, 0.9f}, {0.4f, 9}, Color::Hex(0x8C6E54));
    // Hangs from above: a stroke across it is routed round its lower end and can fall free.
    AddSolid(scene, "Pillar", {0, 1.9f}, {0.3f, 3.8f}, Color::Hex(0x8C6E54));

    // Rests on the ground from the start: -3.6 + 0.5 = -3.1 for the box, and -3.6 + 0.4 = -3.2 for
    // the ball below.
    GameObject* box =
        AddShape(scene, "Box", SpriteShape::Rectangle, {-5, -3.1f}, {1, 1}, Color::Hex(0xF25F5C));
    box->AddComponent<Rigidbody2D>(BodyDef(1));
    box->AddComponent<BoxCollider2D>(BoxDef({1, 1}));
    box->AddComponent<DynamicTag>();
    GameObject* ball =
        AddShape(scene, "Ball", SpriteShape::Circle, {5, -3.2f}, {0.8f, 0.8f}, Color::Hex(0x247BA0));
    ball->AddComponent<Rigidbody2D>(BodyDef(0.6f));
    CircleCollider2DDef ballShape;
    ballShape.radius = 0.4f;
    ball->AddComponent<CircleCollider2D>(ballShape);
    ball->AddComponent<DynamicTag>();

    // The magnifier camera and the object showing its picture, off until a stroke starts with
    // the magnifier switched on.
    GameObject* lensView = scene.CreateGameObject("MagnifierCanvas");
    lensView->SetActive(false);
    GameObject* lens = scene.CreateGameObject("MagnifierCamera");
    lens->transform().SetPosition({0, 0, -10});
    lens->SetActive(false);
    auto* lensCamera = lens->AddComponent<Camera>();
    lensCamera->orthographicSize = 1.5f;
    lensCamera->depth = 1;
    // Drawing goes to this texture instead of the screen; a square 256 x 256 target with a half
    // height of 1.5 shows 3 x 3 world units.
    lensCamera->targetTexture = std::make_shared<RenderTexture>(256, 256);
    lens->AddComponent<LensCamera>()->vewImage = lensView;

    GameObject* marker = AddShape(scene, "FingerMarker", SpriteShape::Circle, {0, 0}, {1, 1}, Color::White());
    marker->transform().SetLocalScale({0.4f, 0.4f, 1});
    marker->GetComponent<SpriteRenderer>()->sortingOrder = 60;
    marker->AddComponent<DrawPointView>();

    GameObject* drawing = scene.CreateGameObject("DrawLineManager");
    // Marks the drawing area while the scene is laid out; disabled when drawing starts.
    BoxCollider2DDef area = BoxDef({19.2f, 9.8f});
    // A trigger does not push bodies; a solid collider of this size would overlap the level's own
    // pieces.
    area.isTrigger = true;
    drawing->AddComponent<BoxCollider2D>(area);
    drawing->AddComponent<InputSystem>();
    drawing->AddComponent<PathfinderController>();
    auto* manager = drawing->AddComponent<DrawLineManager>();
    manager->menuPosition = menuTop;
    manager->extCamera = lens;
    manager->magnifierCanvas = lensView;
    // Without the service an error is logged and DrawLinePrefab stays unassigned, but the rest of
    // the scene is still there.
    if (Resources* resources = scene.engine().GetService<Resources>())
        manager->DrawLinePrefab = resources->LoadPrefab(kLineTemplate);
    else
        Log::Error("DrawingScene: no Resources service to load the line template from");
}

}  // namespace lh

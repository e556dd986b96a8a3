/*
 * Fills a scene with a physics playground: a ground, a ramp, falling boxes and balls, and lines
 * drawn with the pointer. BuildSandboxScene creates the objects once, and from then on two
 * components do the work in their per-frame Update: one draws strokes, the other refreshes the
 * frame rate. The shape helpers keep the drawn size and the collider size equal. The screen-space
 * controls are added last, by AddSandboxUi.
 */
#include "app/Sandbox.h"

#include "app/SandboxUi.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace lh {

namespace {

const Color kOutline = Color::Hex(0x1E2A36);
const Color kInk = Color::Hex(0x1E2A36);

// Draws a polyline while the primary button is held; a small burst marks where it ends.
class SandboxLineDrawer : public Component {
protected:
    // A stroke goes through three phases by button state: the press creates the line with its
    // first point, holding extends it, and the release puts a burst at its end. A press over the
    // UI starts no line, so _line stays empty and the rest of that drag draws nothing.
    void Update() override {
        Camera* camera = Camera::Main(scene());
        if (!camera) return;
        Vec2 point = camera->ScreenToWorld(input().MousePosition());
        if (input().GetMouseButtonDown(0) && !scene().System<EventSystem>().IsPointerOverUI(0)) {
            GameObject* go = scene().CreateGameObject("Line");
            auto* line = go->AddComponent<LineRenderer>();
            line->startWidth = line->endWidth = 0.14f;
            line->startColor = line->endColor = kInk;
            line->sortingOrder = 10;
            line->positions.push_back(point);
            _line = line;
        } else if (LineRenderer* line = _line.Get(); line && input().GetMouseButton(0)) {
            // Distance is measured from the last kept point, so slow movement still adds up: steps
            // of 0.03 skip one point and keep the next, at 0.06. The list is not empty here,
            // because a line gets its first point when it is created.
            if (Vec2::Distance(line->positions.back().xy(), point) > 0.05f) line->positions.push_back(point);
        }
        if (input().GetMouseButtonUp(0) && _line) {
            GameObject* go = scene().CreateGameObject("Burst");
            go->transform().SetPosition(_line->positions.back());
            auto* burst = go->AddComponent<ParticleBurst>();
            burst->particleShape = ParticleBurst::Shape::Star;
            burst->count = 14;
            burst->startSize = 0.4f;
            burst->minSpeed = 1.5f;
            burst->maxSpeed = 3.5f;
            burst->color = Color::Hex(0xFFB000);
            burst->sortingOrder = 20;
            // The seed counts 1, 2, 3 and so on, so successive bursts differ while a new scene
            // starts the same sequence again.
            burst->seed = static_cast<uint32_t>(++_bursts);
            // The burst's object removes itself, so finished bursts do not pile up in the scene.
            burst->whenDone = ParticleBurst::WhenDone::DestroyObject;
            // If the reference stayed set, a press that begins over the UI would reach the holding
            // branch and go on extending the finished line.
            _line.Reset();
        }
    }

private:
    Ref<LineRenderer> _line;
    int _bursts = 0;
};

// Shows frames per second of real time, refreshed twice a second.
class FrameRateCounter : public Component {
protected:
    void Update() override {
        // Unscaled time keeps the reading true while the slow-motion toggle changes the time
        // scale.
        _seconds += time().UnscaledDeltaTime();
        ++_frames;
        // Averages over at least half a second, which also keeps the divisor below away from zero.
        // 30 frames in 0.5 s show as "FPS 60".
        if (_seconds < 0.5f) return;
        if (auto* text = GetComponent<TextRenderer>())
            text->text = Cat("FPS ", static_cast<int>(std::lround(_frames / _seconds)));
        _seconds = 0;
        _frames = 0;
    }

private:
    float _seconds = 0;
    int _frames = 0;
};

// Creates the look only. The ground and the ramp then get a collider without a Rigidbody2D, while
// boxes and balls get both.
GameObject* AddShape(Scene& scene, const char* name, SpriteShape shape, Vec2 position, Vec2 size,
                     float rotation, Color color) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetPositionAndRotation(position, rotation);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->shape = shape;
    sprite->size = size;
    sprite->color = color;
    sprite->outlineColor = kOutline;
    sprite->outlineWidth = 0.06f;
    return go;
}

void AddBox(Scene& scene, Vec2 position, Vec2 size, float rotation, Color color) {
    GameObject* go = AddShape(scene, "Box", SpriteShape::Rectangle, position, size, rotation, color);
    // Mass equals area, so a box of 1.1 by 0.9 weighs 0.99 and larger boxes are heavier in
    // proportion.
    go->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = size.x * size.y});
    go->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size});
}

void AddBall(Scene& scene, Vec2 position, float diameter, Color color) {
    GameObject* go = AddShape(scene, "Ball", SpriteShape::Circle, position, {diameter, diameter}, 0, color);
    // Uses the square around the ball, not the circle's area: a diameter of 0.7 gives 0.49.
    go->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = diameter * diameter});
    CircleCollider2DDef def;
    def.radius = diameter / 2;
    def.material.bounciness = 0.35f;
    go->AddComponent<CircleCollider2D>(def);
}

}  // namespace

void BuildSandboxScene(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = Color::Hex(0xBFE3F0);
    cameraObject->AddComponent<SandboxLineDrawer>();

    // The collider below repeats the size given here; change both together. The top edge lies at
    // -4.6 + 0.4 = -4.2.
    GameObject* ground =
        AddShape(scene, "Ground", SpriteShape::Rectangle, {0, -4.6f}, {17, 0.8f}, 0, Color::Hex(0x6BA368));
    ground->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {17, 0.8f}});
    GameObject* ramp = AddShape(scene, "Ramp", SpriteShape::RoundedRectangle, {-5.5f, -1.5f}, {5, 0.35f}, -12,
                                Color::Hex(0x8C6E54));
    ramp->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {5, 0.35f}});

    const Color palette[] = {Color::Hex(0xF25F5C), Color::Hex(0xFFE066), Color::Hex(0x247BA0),
                             Color::Hex(0x70C1B3), Color::Hex(0xF49D37), Color::Hex(0x9B5DE5)};
    for (int i = 0; i < 6; ++i) {
        // Six columns run from -6.5 to 6.5 in steps of 2.6. The remainders vary them: box heights
        // cycle through 1.5, 2.9 and 4.3, and widths alternate between 0.9 and 1.1.
        float x = -6.5f + i * 2.6f;
        AddBox(scene, {x, 1.5f + (i % 3) * 1.4f}, {0.9f + 0.2f * (i % 2), 0.9f}, 15.0f * i, palette[i]);
        // The colour index is shifted by half the palette, so a box and its ball differ: column 0
        // uses entries 0 and 3, column 4 uses 4 and 1.
        AddBall(scene, {x + 1.1f, 3.2f + (i % 2) * 1.2f}, 0.7f + 0.15f * (i % 3), palette[(i + 3) % 6]);
    }

    GameObject* fps = scene.CreateGameObject("Frame Rate");
    fps->transform().SetPosition({-9.3f, 5.1f});
    auto* text = fps->AddComponent<TextRenderer>();
    text->text = "FPS";
    text->size = 0.4f;
    text->color = kInk;
    text->alignment = TextAlign::Left;
    text->verticalAlignment = TextVAlign::Top;
    // Sorted after the strokes (10) and the bursts (20), so drawing does not cover the readout.
    text->sortingOrder = 100;
    // Has to sit on the same object as the TextRenderer, which it looks up with GetComponent.
    fps->AddComponent<FrameRateCounter>();

    GameObject* hint = scene.CreateGameObject("Hint");
    hint->transform().SetPosition({0, 4.8f});
    auto* hintText = hint->AddComponent<TextRenderer>();
    hintText->text = "Drag to draw a line";
    hintText->size = 0.36f;
    hintText->color = kInk.WithAlpha(0.7f);
    hintText->sortingOrder = 100;
    AddSandboxUi(scene);
}

}  // namespace lh

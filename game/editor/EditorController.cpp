/*
 * Lets the user pick, drag, turn, scale and delete the shapes of a level. Update reads
 * InputSystem's one-time flags: a press picks through FindObjectAt and SelectObject, and the
 * following frames drag the object until the release. The edit buttons change the same
 * selectedObject through the EditSteps routine. The selection, its remembered colour and the state
 * of the buttons belong together, so they change through SelectObject and DeselectObject.
 * MakeEditable prepares an object for this by stilling its behaviour.
 */
#include "game/editor/EditorController.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "game/drawing/InputSystem.h"
#include "game/editor/EditorButtons.h"
#include "game/editor/LevelShapeSource.h"
#include "game/level/play/RestorebleObject.h"

namespace lh {
namespace {

// Radius of the pick's probe: a point, for the engine's queries.
constexpr float kProbe = 0.01f;

// An unassigned toggle counts as on, so without toggles a scale step changes both axes.
bool IsOn(const Ref<Toggle>& toggle) {
    return !toggle || toggle->IsOn();
}

}  // namespace

void EditorController::Start() {
    input = GetComponent<InputSystem>();
    // Nothing is selected yet; this switches the edit buttons off.
    DeselectObject();
}

void EditorController::OnDestroy() {
    // Cleared directly, not through DeselectObject, so no sprite or button is touched during
    // destruction.
    selectedObject = nullptr;
}

Vec2 EditorController::TouchPosition() const {
    const Camera* camera = Camera::Main(scene());
    if (!camera || !input) return {};
    return camera->ScreenToWorld(input->touchPosition) - camera->transform().Position().xy();
}

void EditorController::Update() {
    InputSystem* in = input.Get();
    if (!in) return;
    // Reading the flag clears it, so a press over the controls is used up here and cannot start a
    // drag in a later frame.
    if (in->isDown()) {
        // A press on the editor's own controls is theirs.
        if (scene().System<EventSystem>().IsPointerOverUI(in->touchMode ? in->touchID : 0)) return;
        const Vec2 at = TouchPosition();
        // A press that hits no shape leaves the selection as it is.
        if (GameObject* go = FindObjectAt(at)) {
            lastTouchPosition = at;
            inTouch = true;
            SelectObject(go);
        }
        return;
    }
    if (!inTouch) return;
    // The frame of the release still runs the move below, so the object ends where the finger
    // left.
    if (in->isUp()) inTouch = false;
    const Vec2 at = TouchPosition();
    if (GameObject* go = selectedObject.Get()) {
        const Vec3 p = go->transform().Position();
        // Moves by the finger's change since the last frame, not to the finger, so the grip is
        // kept: with the object at x 5, a finger going from 2 to 2.5 puts it at 5.5.
        const Vec2 moved = p.xy() + (at - lastTouchPosition);
        go->transform().SetPosition({moved.x, moved.y, p.z});
    }
    lastTouchPosition = at;
}

GameObject* EditorController::FindObjectAt(Vec2 world) {
    const PhysicsWorld& physics = scene().System<PhysicsWorld>();
    // Colliders holding the point come first (distance 0), then those below it by distance.
    std::vector<Collider2D*> hits;
    physics.OverlapCircle(world, kProbe, hits);
    std::vector<CastHit2D> below;
    physics.CircleCast(world, kProbe, {0, -1}, PickDistance, below);
    for (const CastHit2D& h : below) hits.push_back(h.collider);
    for (Collider2D* c : hits) {
        // The tag may sit on a parent of the collider's object, so the search climbs. The nearest
        // tagged object wins; a collider without one is passed over for the next hit.
        for (Transform* t = &c->transform(); t; t = t->Parent()) {
            GameObject& go = t->gameObject();
            if (go.CompareTag(LevelShapeTag)) {
                // SelectObject reads this flag to set the buttons, so the pick has to come before
                // the selection.
                notChangeable = false;
                return &go;
            }
            if (go.CompareTag(NotChangeableTag)) {
                notChangeable = true;
                return &go;
            }
        }
    }
    return nullptr;
}

void EditorController::SelectObject(GameObject* go) {
    SpriteRenderer* sprite = go ? go->GetComponentInChildren<SpriteRenderer>() : nullptr;
    // The selection is shown by the sprite's colour; an object without a sprite is refused and the
    // earlier selection stays.
    if (!sprite) return;
    // Must come before the colour is read: picking the selected object again would otherwise store
    // the highlight as its normal colour.
    DeselectObject();
    objectNormalColor = sprite->color;
    sprite->color = objectSelectColor;
    selectedObject = go;
    if (EditorButtons* buttons = editButtons.Get()) buttons->EnableButtons(!notChangeable);
}

void EditorController::DeselectObject() {
    if (GameObject* go = selectedObject.Get())
        if (auto* sprite = go->GetComponentInChildren<SpriteRenderer>()) sprite->color = objectNormalColor;
    selectedObject = nullptr;
    if (EditorButtons* buttons = editButtons.Get()) buttons->EnableButtons(false);
}

void EditorController::OnEditButtonDown(EditParametersType type) {
    // One hold at a time: a press within a step of the last release would otherwise wake the
    // earlier hold's routine too, and both would step.
    StopRoutine(_editSteps);
    _editSteps = StartRoutine(EditSteps(type));
}

// Only lowers the flag; the routine ends by itself when its current wait is over.
void EditorController::OnEditButtonUp() {
    isEdit = false;
}

Routine EditorController::EditSteps(EditParametersType type) {
    isEdit = true;
    while (true) {
        // Waiting first means a tap shorter than StepSeconds changes nothing, and testing the flag
        // afterwards stops a release during the wait from adding a step.
        co_await WaitSeconds(StepSeconds);
        if (!isEdit) break;
        ApplyStep(type);
    }
}

void EditorController::ApplyStep(EditParametersType type) {
    // Looked up at each step, so a hold follows a changed selection and does nothing while there
    // is none.
    GameObject* go = selectedObject.Get();
    if (!go) return;
    Transform& t = go->transform();
    if (type == EditParametersType::rotate) {
        t.SetLocalRotation(t.LocalRotation() + angleStep);
        return;
    }
    const float step = type == EditParametersType::incScale ? scaleStep : -scaleStep;
    Vec3 scale = t.LocalScale();
    if (IsOn(toggleHigh)) scale.y += step;
    if (IsOn(toggleWidth)) scale.x += step;
    t.SetLocalScale(scale);
}

void EditorController::OnDeleteObject() {
    GameObject* go = selectedObject.Get();
    if (!go) return;
    // Done while the object still exists, since it restores the sprite's colour. It also clears
    // selectedObject, which is why go is kept for the call below.
    DeselectObject();
    scene().Destroy(go);
}

// Bodies become kinematic so gravity does not pull the shape away. Renderers and colliders keep
// their state, as drawing and picking need them; the other components found are disabled.
void EditorController::MakeEditable(GameObject& go, const std::string& prefabPath) {
    for (Component* c : go.GetComponentsInChildren<Component>(true)) {
        if (auto* body = dynamic_cast<Rigidbody2D*>(c)) {
            body->SetBodyType(RigidbodyType2D::Kinematic);
            continue;
        }
        if (dynamic_cast<Renderable*>(c) || dynamic_cast<Collider2D*>(c)) continue;
        c->SetEnabled(false);
    }
    // Without a sprite SelectObject would refuse the shape.
    if (!go.GetComponentInChildren<SpriteRenderer>()) {
        // A shape seen only through its level behaviour (the cargo's skin) shows as its box.
        auto* sprite = go.AddComponent<SpriteRenderer>();
        sprite->shape = SpriteShape::RoundedRectangle;
        sprite->color = Color::Hex(0xC08A4A);
        if (auto* box = go.GetComponent<BoxCollider2D>()) sprite->size = box->Size();
        sprite->sortingOrder = 6;
    }
    // The truck only marks where the player's vehicle is built: it moves, it is not resized.
    if (const auto* r = go.GetComponent<RestorebleObject>(); r && r->type == GOType::truck)
        go.SetTag(NotChangeableTag);
    // Added after the loop above, which would otherwise disable it.
    go.AddComponent<LevelShapeSource>()->prefabPath = prefabPath;
}

}  // namespace lh

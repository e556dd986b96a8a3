/*
 * Drives one stroke at a time from touch to physics body. Update turns touches into first, next
 * and last points for the router, whose callbacks CbOnStart, CbOnDraw and CbOnStop create, redraw
 * and finish a single line object held in goLine and its sibling fields. The bodies frozen at the
 * start are remembered in dynamicObjects, and CbOnStop or DestroyLastDraw has to release them.
 * BuildLine makes the same kind of object from saved points without touching the current stroke.
 * Bus events lock the input during space steering and move the magnifier.
 */
#include "game/drawing/DrawLineManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/EventSystem.h"
#include "game/base/EventManager.h"
#include "game/drawing/BezierPath.h"
#include "game/drawing/DrawPointEvent.h"
#include "game/drawing/DynamicTag.h"
#include "game/drawing/DynamicTags.h"
#include "game/drawing/IStrokeRouter.h"
#include "game/drawing/InputSystem.h"
#include "game/drawing/LineBodyRule.h"
#include "game/drawing/LineOutline.h"
#include "game/drawing/SaveGameObject.h"
#include "game/drawing/SmoothingLine.h"

namespace lh {
namespace {

// Called when a line is finished; a missing cap or one without a circle collider is skipped.
void EnableCapCollider(GameObject* cap) {
    if (auto* c = cap ? cap->GetComponent<CircleCollider2D>() : nullptr) c->SetEnabled(true);
}

// Whether any collider of the line got shapes in the world: the physics refuses strokes drawn
// outside it.
bool HasShapes(GameObject& line) {
    for (const Collider2D* c : line.GetComponentsInChildren<Collider2D>())
        if (c->HasShapes()) return true;
    return false;
}

}  // namespace

void DrawLineManager::Start() {
    _router = gameObject().GetComponent<IStrokeRouter>();
    // The interface pointer is kept beside a Ref to the same component, and Update requires both
    // before it calls the router.
    _routerComponent = dynamic_cast<Component*>(_router);
    if (_router)
        _router->SetStrokeCallbacks([this] { CbOnStart(); }, [this] { CbOnDraw(); }, [this] { CbOnStop(); });
    else
        Log::Error("DrawLineManager: no path finder on its object");
    _inputSystem = GetComponent<InputSystem>();
    _mainCamera = Camera::Main(scene());
    // Line objects are made at the manager's position, so their points are world points.
    transform().SetPosition({0, 0, 0});
    if (!DrawLinePrefab) Log::Error("DrawLinePrefab not set!");
    // The box only marks the drawing area in the scene.
    if (auto* area = GetComponent<BoxCollider2D>()) area->SetEnabled(false);
    // Needs the input system and camera looked up above; without them the position would be just
    // pointShift.
    curPosition = GetRawPosition();
    MoveCamera(curPosition.xy());
    EventManager::Subscribe(EventNames::eOnSpaceControllStart, {this, &DrawLineManager::OnStartControll});
    EventManager::Subscribe(EventNames::eOnSpaceControllStop, {this, &DrawLineManager::OnStopControll});
    EventManager::Subscribe(EventNames::eOnDrawPoint, {this, &DrawLineManager::OnDrawPoint});
}

void DrawLineManager::OnDestroy() {
    EventManager::Unsubscribe(EventNames::eOnSpaceControllStart, {this, &DrawLineManager::OnStartControll});
    EventManager::Unsubscribe(EventNames::eOnSpaceControllStop, {this, &DrawLineManager::OnStopControll});
    EventManager::Unsubscribe(EventNames::eOnDrawPoint, {this, &DrawLineManager::OnDrawPoint});
}

void DrawLineManager::SetLockInput(bool locked) {
    _lockInput = locked;
    // The state is cleared on unlocking too, so a finger that is still down does not resume its
    // stroke: Update leaves the empty state only on a new press.
    _lineState = LineStates::empty;
}

bool DrawLineManager::DrawablePosition(Vec3 p) const {
    const GameObject* band = menuPosition.Get();
    // Without a menu band the whole area is drawable; a point exactly at the band's height is not.
    return !band || p.y > band->transform().Position().y;
}

Vec3 DrawLineManager::GetRawPosition() {
    // The lookup is repeated here in case no main camera was found earlier.
    if (!_mainCamera) _mainCamera = Camera::Main(scene());
    const InputSystem* in = _inputSystem.Get();
    const Vec2 w = _mainCamera && in ? _mainCamera->ScreenToWorld(in->touchPosition) : Vec2{};
    return {w.x + pointShift.x, w.y + pointShift.y, 0};
}

void DrawLineManager::Update() {
    if (_lockInput || !_router || !_routerComponent) return;
    InputSystem* in = _inputSystem.Get();
    if (!in) return;
    // The finger's place is worked out only in the frames that use it: not while nothing is drawn.
    if (in->isDown()) {
        // Controls are tested before the drawable area, so a button lying above the band still
        // keeps its press from drawing.
        if (PressOnControl(*in)) {
            // The press belongs to the button it began on, wherever the finger slides to.
            _lineState = LineStates::empty;
        } else if (const Vec3 p = GetRawPosition(); !DrawablePosition(p)) {
            _lineState = LineStates::hold;
        } else {
            _lineState = LineStates::draw;
            _router->OnFirstPoint(p.xy());
        }
    } else if (_lineState == LineStates::hold) {
        // A touch that began on the menu band starts its stroke once it is above the band.
        if (const Vec3 p = GetRawPosition(); DrawablePosition(p)) {
            _lineState = LineStates::draw;
            _router->OnFirstPoint(p.xy());
        }
    } else if (_lineState == LineStates::draw) {
        const Vec3 p = GetRawPosition();
        if (in->isUp()) {
            // Cleared before the router gets the last point, so inDraw() is already false during
            // that call and whatever it triggers.
            _lineState = LineStates::empty;
            _router->OnLastPoint(p.xy());
        } else {
            _router->OnNextPoint(p.xy());
        }
    }
}

bool DrawLineManager::PressOnControl(const InputSystem& in) const {
    EventSystem* events = scene().FindSystem<EventSystem>();
    return events && events->ControlAt(in.touchPosition);
}

bool DrawLineManager::CreateLineObject(LineParts& out) {
    if (!DrawLinePrefab) return false;
    // On failure the output may hold pointers into an object that has just been destroyed, so
    // callers must not use it after a false result.
    const Vec3 m = transform().Position();
    // The template's root rotation is 0; Instantiate places the root at the rotation given.
    GameObject* go = Instantiate(*DrawLinePrefab, scene(), nullptr, {m.x, m.y, m.z - 1}, 0);
    if (!go) return false;
    out.go = go;
    out.line = go->GetComponent<LineRenderer>();
    out.collider = go->GetComponent<PolygonCollider2D>();
    out.body = go->GetComponent<Rigidbody2D>();
    int caps = 0;
    // The first two children with a sprite become the caps, and their order in the template
    // decides which is the start and which the end.
    for (int i = 0; i < go->transform().ChildCount() && caps < 2; ++i) {
        GameObject& child = go->transform().GetChild(i)->gameObject();
        if (child.GetComponent<SpriteRenderer>()) out.caps[caps++] = &child;
    }
    if (!out.line || !out.collider || !out.body || caps < 2) {
        Log::Error("DrawLinePrefab lacks its line renderer, polygon collider, body or two caps");
        scene().Destroy(go);
        return false;
    }
    return true;
}

void DrawLineManager::PlaceCaps(GameObject* const caps[2], Vec2 at) const {
    for (int i = 0; i < 2; ++i) {
        caps[i]->transform().SetPosition({at.x, at.y, 0});
        caps[i]->transform().SetLocalScale({width, width, 1});
    }
}

void DrawLineManager::FindDynamic() {
    // The list is rebuilt for each stroke. Velocities have to be read here, before the freeze,
    // because DynamicIsKinematic hands them back in space mode. Inactive objects are left out and
    // so are neither frozen nor released.
    dynamicObjects.clear();
    const DynamicTags* tags = scene().FindSystem<DynamicTags>();
    if (!tags) return;
    for (DynamicTag* tag : tags->All())
        if (tag->gameObject().ActiveInHierarchy())
            if (auto* rb = tag->GetComponent<Rigidbody2D>()) dynamicObjects.push_back({rb, rb->Velocity()});
}

void DrawLineManager::DynamicIsKinematic(bool isKinematic) {
    for (const DynamicObject& d : dynamicObjects) {
        Rigidbody2D* rb = d.rb.Get();
        // A body may have been destroyed while the stroke was being drawn.
        if (!rb) continue;
        if (isKinematic) {
            rb->SetBodyType(RigidbodyType2D::Static);
        } else {
            // The type changes before the velocity is restored, since a static body does not move.
            rb->SetBodyType(RigidbodyType2D::Dynamic);
            // Only space keeps the motion a frozen object had; elsewhere it restarts from rest.
            if (spaceMode) rb->SetVelocity(d.velocity);
        }
    }
}

// The level freezes before the line object is attempted. If that attempt fails, goLine stays null,
// which CbOnDraw and CbOnStop take as the sign that there is no line; CbOnStop then still releases
// the level. The router must already hold at least one point, because the caps are placed at the
// front of its list.
void DrawLineManager::CbOnStart() {
    FindDynamic();
    DynamicIsKinematic(true);
    EventManager::SetEvent(eOnStartDraw);
    LineParts parts;
    goLine = nullptr;
    if (!CreateLineObject(parts)) return;
    goLine = parts.go;
    line = parts.line;
    lineCollider = parts.collider;
    body = parts.body;
    pointsLine = {parts.caps[0], parts.caps[1]};
    if (editHelpMode) parts.line->sortingOrder = 11;
    // As a kinematic trigger, the unfinished line neither falls nor pushes anything while it is
    // drawn.
    parts.collider->SetTrigger(true);
    parts.body->SetBodyType(RigidbodyType2D::Kinematic);
    parts.line->startWidth = parts.line->endWidth = width;
    PlaceCaps(parts.caps, _router->LinePoints().front());
}

// Redraws the whole line from the router's points on each change, as the smoothing works on the
// full list. The collider is left alone here; its outline is built once, in CbOnStop.
void DrawLineManager::CbOnDraw() {
    if (!goLine || pointsLine.size() < 2 || !pointsLine[1]) return;
    const std::vector<Vec2>& points = _router->LinePoints();
    const Vec2 last = points.back();
    pointsLine[1]->transform().SetPosition({last.x, last.y, 0});
    SetLinePoints(SmoothingLine::Smothing(points));
}

void DrawLineManager::SetLinePoints(const std::vector<Vec2>& points) {
    LineRenderer* l = line.Get();
    if (!l) return;
    l->positions.clear();
    l->positions.reserve(points.size());
    for (Vec2 p : points) l->positions.push_back({p.x, p.y, 0});
}

void DrawLineManager::SetColliderPoints(const std::vector<Vec2>& points) {
    if (PolygonCollider2D* c = lineCollider.Get())
        c->SetPath(LineOutline::Build(points, width), LineOutline::Chain(points, width));
}

// Turns the drawn line into a body, in an order that matters: shape first, then the colliders a
// stroke of this length needs, then the check that the world accepted them, and only then mass,
// gravity and the release of the level. The two early exits send no eOnstopDraw event.
void DrawLineManager::CbOnStop() {
    const std::vector<Vec2>& points = _router->LinePoints();
    const int n = static_cast<int>(points.size());
    GameObject* go = goLine.Get();
    LineRenderer* l = line.Get();
    PolygonCollider2D* collider = lineCollider.Get();
    Rigidbody2D* rb = body.Get();
    GameObject* startCap = pointsLine.size() == 2 ? pointsLine[0].Get() : nullptr;
    GameObject* endCap = pointsLine.size() == 2 ? pointsLine[1].Get() : nullptr;
    if (!go || !l || !collider || !rb || !startCap || !endCap) {
        // No line object could be made: nothing becomes a body, but the level moves again.
        if (!editHelpMode) DynamicIsKinematic(false);
        return;
    }
    if (n >= 1) endCap->transform().SetPosition({points.back().x, points.back().y, 0});
    const std::vector<Vec2> smoothed = SmoothingLine::Smothing(points);
    // The renderer and the collider get the same smoothed points, so the visible line and the
    // solid one agree.
    SetLinePoints(smoothed);
    SetColliderPoints(smoothed);
    collider->SetTrigger(false);
    EnableCapCollider(startCap);
    EnableCapCollider(endCap);
    // Counted before smoothing: inserted corner points add neither mass nor buoyancy.
    const LineBodyRule::Values v =
        LineBodyRule::ForStroke(n, underwaterMode, spaceMode, rb->Mass(), rb->GravityScale());
    // A single point has no length to outline, so the polygon, the line and the end cap are
    // switched off and the start cap alone remains as a dot.
    if (n < 2) {
        collider->SetEnabled(false);
        l->SetEnabled(false);
        endCap->SetActive(false);
    } else {
        collider->SetEnabled(true);
        l->SetEnabled(true);
    }
    // Asked only after the colliders are set up, since a dot has nothing but its start cap to give
    // it a shape. Clearing goLine keeps later calls from working on the destroyed object.
    if (!HasShapes(*go)) {
        Log::Error("The stroke lies outside the world: it becomes no body");
        scene().Destroy(go);
        goLine = nullptr;
        if (!editHelpMode) DynamicIsKinematic(false);
        return;
    }
    rb->SetMass(v.mass);
    rb->SetGravityScale(v.gravityScale);
    // In hint authoring the line keeps the kinematic type from CbOnStart and the frozen bodies
    // stay static.
    if (!editHelpMode) {
        DynamicIsKinematic(false);
        rb->SetBodyType(RigidbodyType2D::Dynamic);
    }
    // Listeners receive the accepted points, not the smoothed ones, so corner points added by
    // smoothing never reach them.
    std::vector<Vec3> stroke;
    stroke.reserve(points.size());
    for (Vec2 p : points) stroke.push_back({p.x, p.y, 0});
    EventManager::SetEvent(eOnstopDraw, std::any(std::move(stroke)));
}

// Builds the line around the origin from its saved points and moves the finished object to its
// saved place at the end. The stroke fields stay untouched, so a later DestroyLastDraw does not
// remove a rebuilt line.
GameObject* DrawLineManager::BuildLine(const SaveGameObject& sgo) {
    const std::vector<Vec3> saved = sgo.GetLinePoints();
    if (saved.empty()) {
        Log::Error("BuildLine: the saved line has no points");
        return nullptr;
    }
    LineParts parts;
    if (!CreateLineObject(parts)) return nullptr;
    parts.collider->SetTrigger(true);
    parts.body->SetBodyType(RigidbodyType2D::Kinematic);
    parts.line->startColor = parts.line->endColor = color;
    parts.line->startWidth = parts.line->endWidth = width;
    PlaceCaps(parts.caps, {saved.front().x, saved.front().y});

    BezierPath curve;
    // The collider outline and the renderer share this flattened curve, which can hold many more
    // points than were saved.
    curve.Interpolate(saved, bezierScale);
    const std::vector<Vec3> drawing = curve.GetDrawingPoints2();
    parts.line->positions = drawing;
    parts.collider->SetPath(LineOutline::Build(drawing, width), LineOutline::Chain(drawing, width));
    parts.collider->SetTrigger(false);

    const int n = static_cast<int>(saved.size());
    // Mass follows the number of saved points, not of flattened ones, so the density of the curve
    // does not change the weight. The gravity scale stays the template's.
    parts.body->SetMass(LineBodyRule::RebuiltMass(n));
    if (n < 2) {
        parts.collider->SetEnabled(false);
        parts.line->SetEnabled(false);
        parts.caps[1]->SetActive(false);
        EnableCapCollider(parts.caps[0]);
    } else {
        // The end cap sits on the last drawn point, so it closes the visible line.
        if (!drawing.empty()) parts.caps[1]->transform().SetPosition({drawing.back().x, drawing.back().y, 0});
        parts.collider->SetEnabled(true);
        EnableCapCollider(parts.caps[0]);
        EnableCapCollider(parts.caps[1]);
    }
    parts.body->SetBodyType(RigidbodyType2D::Dynamic);
    // Has to come after the caps and the path are placed, as they use coordinates from before the
    // move. With a saved position of (3,0) and no rotation, a point at (2,1) ends up at (5,1).
    parts.go->transform().SetPositionAndRotation({sgo.x, sgo.y, 0}, sgo.rotation);
    return parts.go;
}

// Clearing the state stops Update from feeding the router if the finger is still down. The level
// is released in hint authoring too, unlike in CbOnStop.
void DrawLineManager::DestroyLastDraw() {
    if (GameObject* go = goLine.Get()) scene().Destroy(go);
    _lineState = LineStates::empty;
    DynamicIsKinematic(false);
    if (GameObject* cam = extCamera.Get()) cam->SetActive(false);
}

void DrawLineManager::OnStartControll(const std::any&) {
    // While the player steers in space no stroke can start.
    _lineState = LineStates::empty;
    _lockInput = true;
}

void DrawLineManager::OnStopControll(const std::any&) {
    StartRoutine(DelayStopControll());
}

Routine DrawLineManager::DelayStopControll() {
    co_await WaitSeconds(0.1f);
    // Input stays locked during the wait and is reset before unlocking, so touch state left over
    // from steering does not start a stroke.
    if (InputSystem* in = _inputSystem.Get()) in->Reset();
    _lineState = LineStates::empty;
    _lockInput = false;
}

void DrawLineManager::MoveCamera(Vec2 position) {
    if (GameObject* cam = extCamera.Get()) {
        // The camera keeps its own depth and follows the finger in x and y only.
        const float z = cam->transform().Position().z;
        cam->transform().SetPosition({position.x, position.y, z});
    }
}

void DrawLineManager::OnDrawPoint(const std::any& arg) {
    const DrawPointEvent* e = std::any_cast<DrawPointEvent>(&arg);
    if (!e) {
        Log::Error("DrawLineManager: eOnPoint without a DrawPointEvent");
        return;
    }
    switch (e->state) {
        case DrawPointEventState::start:
            // The switch is read here, at the start of a stroke, so turning it on halfway shows
            // nothing until the next one; the stop case hides both objects whatever its value.
            if (GameObject* cam = extCamera.Get()) cam->SetActive(_isMagnifierOn);
            if (GameObject* canvas = magnifierCanvas.Get()) canvas->SetActive(_isMagnifierOn);
            MoveCamera(e->position);
            break;
        case DrawPointEventState::next:
            MoveCamera(e->position);
            break;
        case DrawPointEventState::stop:
            if (GameObject* cam = extCamera.Get()) cam->SetActive(false);
            if (GameObject* canvas = magnifierCanvas.Get()) canvas->SetActive(false);
            break;
    }
}

}  // namespace lh

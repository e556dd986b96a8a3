#pragma once
// Turns finger strokes into line bodies. Every frame it reads the tracked touch, decides when a
// stroke may start (never on or below the menu band, never from a press that began on a UI
// control, even when it slides into the drawable area) and hands each sample to the stroke
// router on the same object, which calls back: on the first accepted point the level's dynamic
// objects freeze and a line object is made from the template; every change redraws the line;
// on release the line is rounded, outlined and becomes a solid body, and the objects move on.
// Also moves the magnifier camera along with the finger.
#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/EventNames.h"
#include "game/base/Singleton.h"
#include "game/drawing/DynamicObject.h"
#include "game/drawing/LineStates.h"

namespace lh {

class Camera;
class Component;
class IStrokeRouter;
class InputSystem;
class LineRenderer;
class PolygonCollider2D;
class Prefab;
class Rigidbody2D;
struct SaveGameObject;

class DrawLineManager : public Singleton<DrawLineManager> {
public:
    // Bus names of the stroke's start (no argument) and end (std::vector<Vec3> of its points).
    static constexpr std::string_view eOnStartDraw = EventNames::eOnStartDraw;
    static constexpr std::string_view eOnstopDraw = EventNames::eOnstopDraw;

    // Added to every touch position, world units (the two-finger camera pan sets it).
    Vec2 pointShift;
    // Its world y is the lower edge of the drawable zone.
    Ref<GameObject> menuPosition;
    // Template of a line object: line renderer, polygon collider, body, two cap children.
    std::shared_ptr<const Prefab> DrawLinePrefab;
    bool underwaterMode = false;
    bool spaceMode = false;
    // Line width, world units.
    float width = 0.2f;
    // Colour of lines rebuilt from snapshots; drawn lines keep the template's.
    Color color = Color::White();
    float bezierScale = 0.25f;
    // The magnifier camera and the object showing its picture.
    Ref<GameObject> extCamera;
    Ref<GameObject> magnifierCanvas;
    // Hint authoring: finished lines stay kinematic and the level stays frozen.
    bool editHelpMode = false;
    // The bodies frozen for the current stroke.
    std::vector<DynamicObject> dynamicObjects;
    // Touch position taken when the manager starts.
    Vec3 curPosition;

    // The stroke being drawn (or the last one, until the next starts).
    Ref<GameObject> goLine;
    Ref<LineRenderer> line;
    Ref<PolygonCollider2D> lineCollider;
    Ref<Rigidbody2D> body;
    // The line object's cap children: [0] start, [1] end.
    std::vector<Ref<GameObject>> pointsLine;

    bool lockInput() const { return _lockInput; }
    // Stores the lock and forgets the touch state; a stroke in progress is not finished.
    void SetLockInput(bool locked);
    bool IsMagnifierOn() const { return _isMagnifierOn; }
    void SetIsMagnifierOn(bool on) { _isMagnifierOn = on; }
    // A stroke is being drawn.
    bool inDraw() const { return _lineState == LineStates::draw; }
    LineStates lineState() const { return _lineState; }

    // Strictly above the menu band.
    bool DrawablePosition(Vec3 p) const;
    // Destroys the last line object, unfreezes the level, hides the magnifier camera.
    void DestroyLastDraw();
    // Rebuilds a saved line (its accepted points, the object's position and z rotation) as a
    // Bezier-smoothed solid body; null (logged) when it has no points or cannot be built.
    GameObject* BuildLine(const SaveGameObject& sgo);

    // Stroke router callbacks: first point accepted, points changed, stroke finished.
    void CbOnStart();
    void CbOnDraw();
    void CbOnStop();
    // The line renderer gets one vertex per point at z 0.
    void SetLinePoints(const std::vector<Vec2>& points);
    // The polygon collider's path becomes the outline of the points.
    void SetColliderPoints(const std::vector<Vec2>& points);

    // Bus listeners: the space joystick grabbed and released, a processed touch sample.
    void OnStartControll(const std::any& arg);
    void OnStopControll(const std::any& arg);
    void OnDrawPoint(const std::any& arg);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Touch position in the world (z 0), shifted by pointShift.
    Vec3 GetRawPosition();
    // The touch began on a UI control (a button, a toggle): such a press never draws.
    bool PressOnControl(const InputSystem& in) const;
    void FindDynamic();
    // Freezes (static) or releases (dynamic) the collected bodies.
    void DynamicIsKinematic(bool isKinematic);
    // A line object from the template and the parts the manager works on.
    struct LineParts {
        GameObject* go = nullptr;
        LineRenderer* line = nullptr;
        PolygonCollider2D* collider = nullptr;
        Rigidbody2D* body = nullptr;
        GameObject* caps[2] = {nullptr, nullptr};
    };
    // Instantiates the template at the manager's position, one unit nearer; false (logged) when
    // there is no template or it lacks one of its pieces.
    bool CreateLineObject(LineParts& out);
    // Places both caps at a point, sized to the line width.
    void PlaceCaps(GameObject* const caps[2], Vec2 at) const;
    void MoveCamera(Vec2 position);
    Routine DelayStopControll();

    IStrokeRouter* _router = nullptr;
    Ref<Component> _routerComponent;
    Ref<InputSystem> _inputSystem;
    Ref<Camera> _mainCamera;
    LineStates _lineState = LineStates::empty;
    bool _lockInput = false;
    bool _isMagnifierOn = false;
};

}  // namespace lh

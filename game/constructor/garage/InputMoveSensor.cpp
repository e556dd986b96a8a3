/*
 * Holding a part is a subscription: a press hooks the sensor to the drag and release events of the
 * input system it came with, and `_inputSystem` stays set until Release unhooks them. Drags shift
 * the transform, and the release lowers the part before the drop is reported.
 */
#include "game/constructor/garage/InputMoveSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderable.h"
#include "game/constructor/garage/GameInputSystem.h"
#include "game/constructor/garage/ShapeBounds.h"
#include "game/constructor/VehiclePart.h"

namespace lh {

void InputMoveSensor::AddTo(GameObject& part) {
    const VehiclePart* vehiclePart = part.GetComponent<VehiclePart>();
    // The sensor is itself an IPartDropEvent, so a second call for the same part adds nothing.
    if (!vehiclePart || !vehiclePart->PartConnector() || part.GetComponent<IPartDropEvent>()) return;
    part.AddComponent<InputMoveSensor>();
    if (part.GetComponent<Collider2D>()) return;
    Vec2 lo, hi;
    // Collider size and offset are local, so the box is measured in the part's own space: corners
    // (-1, 0) and (3, 2) give size (4, 2) and offset (1, 1).
    if (!ShapeBounds(part, &part.transform(), lo, hi)) return;
    BoxCollider2DDef def;
    def.isTrigger = true;
    def.size = hi - lo;
    def.offset = (lo + hi) * 0.5f;
    part.AddComponent<BoxCollider2D>(def);
}

void InputMoveSensor::OnInputDown(Vec2 /*position*/, GameInputSystem* inputSystem) {
    if (!inputSystem) return;
    Release();
    _inputSystem = inputSystem;
    _inputSystem->OnInputDrag().Add(this, &InputMoveSensor::InputDrag);
    _inputSystem->OnInputUp().Add(this, &InputMoveSensor::InputUp);
    Lift(true);
    _onPartTouch(this);
}

void InputMoveSensor::InputDrag(Vec2 /*point*/, Vec2 delta) {
    transform().SetPosition(transform().Position() + Vec3{delta.x, delta.y, 0});
}

void InputMoveSensor::InputUp(Vec2 /*point*/) {
    // Unhooking and lowering come first, so drop listeners find the part at its resting depth and
    // sorting order.
    Release();
    Lift(false);
    _onPartDropped();
}

void InputMoveSensor::Release() {
    if (!_inputSystem) return;
    _inputSystem->OnInputDrag().Remove(this, &InputMoveSensor::InputDrag);
    _inputSystem->OnInputUp().Remove(this, &InputMoveSensor::InputUp);
    _inputSystem = nullptr;
}

void InputMoveSensor::Lift(bool up) {
    const Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y, p.z + (up ? _selectedZPosition : -_selectedZPosition)});
    if (up) {
        // The raised renderers are remembered, so the release lowers exactly these even if the
        // children change meanwhile.
        for (Renderable* r : gameObject().GetComponentsInChildren<Renderable>(true)) {
            r->sortingOrder += HeldSortingBoost;
            _lifted.emplace_back(r);
        }
        return;
    }
    for (const Ref<Renderable>& r : _lifted)
        if (r) r->sortingOrder -= HeldSortingBoost;
    _lifted.clear();
}

void InputMoveSensor::OnDestroy() {
    Release();
}

}  // namespace lh

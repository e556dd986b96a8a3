/*
 * A selection in the panel creates a part, moves it to the pointer and passes the press on to its
 * sensor, which then follows the input system by itself. Meanwhile the panel is see-through, and
 * `_releaseHandler` is nonzero just as long as the release that ends this is awaited.
 */
#include "game/constructor/garage/ItemToPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/IVehiclePartFactory.h"
#include "game/constructor/garage/ContentUI.h"
#include "game/constructor/garage/GameInputSystem.h"
#include "game/constructor/garage/IInputSensor.h"

namespace lh {

ItemToPart::ItemToPart(IVehiclePartFactory& partsFactory, ContentUI& inventoryUI,
                       GameInputSystem& inputSystem, IPartSocketsSystem& partSocketsSystem)
    : _partsFactory(partsFactory),
      _inventoryUI(inventoryUI),
      _inputSystem(inputSystem),
      _partSocketsSystem(partSocketsSystem) {}

ItemToPart::~ItemToPart() {
    Dispose();
}

void ItemToPart::Initialize() {
    if (_following) return;
    _inventoryUI.OnItemSelected.Add(this, &ItemToPart::ItemSelected);
    _following = true;
}

void ItemToPart::Dispose() {
    // Comes before the `_following` check so that disposal in the middle of a pull restores the
    // panel and removes the handler that captures `this`.
    if (_releaseHandler) PanelSeeThrough(false);
    if (!_following) return;
    _inventoryUI.OnItemSelected.Remove(this, &ItemToPart::ItemSelected);
    _following = false;
}

void ItemToPart::ItemSelected(PartType kind, const std::string& name) {
    IVehiclePart* part = _partsFactory.CreateVehiclePart(kind, name, false);
    if (!part) return;
    const Vec2 point = _inputSystem.PointerPoint();
    part->Node().SetPosition({point.x, point.y, 0});
    // The finger went down on the panel, not on the part, so the press is passed on by hand.
    if (auto* sensor = part->Node().gameObject().GetComponent<IInputSensor>())
        sensor->OnInputDown(point, &_inputSystem);
    part->Initialize(&_partSocketsSystem);
    // The part starts under the panel: the panel shows it through until the finger lifts.
    PanelSeeThrough(true);
}

void ItemToPart::PanelSeeThrough(bool seeThrough) {
    // Removing the old handler first keeps at most one subscribed. On release the handler removes
    // itself while the event is being raised.
    if (_releaseHandler) _inputSystem.OnInputUp().Remove(_releaseHandler);
    _releaseHandler = seeThrough ? _inputSystem.OnInputUp().Add([this](Vec2) { PanelSeeThrough(false); }) : 0;
    _inventoryUI.SetSeeThrough(seeThrough);
}

}  // namespace lh

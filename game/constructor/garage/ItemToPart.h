#pragma once
// Turns an item taken out of the parts panel into a garage part under the finger that pulled
// it: the part is made by the factory, placed at the pointer on the plane z = 0 and held from
// that moment, so the same finger's release drops it.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/constructor/PartType.h"

namespace lh {

class ContentUI;
class GameInputSystem;
class IPartSocketsSystem;
class IVehiclePartFactory;

class ItemToPart : public IInitializable, public IDisposable {
public:
    // Everything given must outlive it.
    ItemToPart(IVehiclePartFactory& partsFactory, ContentUI& inventoryUI, GameInputSystem& inputSystem,
               IPartSocketsSystem& partSocketsSystem);
    ~ItemToPart() override;

    void Initialize() override;
    void Dispose() override;

private:
    void ItemSelected(PartType kind, const std::string& name);
    void PanelSeeThrough(bool seeThrough);

    IVehiclePartFactory& _partsFactory;
    ContentUI& _inventoryUI;
    GameInputSystem& _inputSystem;
    IPartSocketsSystem& _partSocketsSystem;
    bool _following = false;
    // The release of the finger that took the part out.
    Event<Vec2>::Id _releaseHandler = 0;
};

}  // namespace lh

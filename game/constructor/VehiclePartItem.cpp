/*
 * Loads each of a part's two templates at most once and hands out pointers that the row itself
 * keeps alive.
 */
#include "game/constructor/VehiclePartItem.h"

namespace lh {

VehiclePartItem::VehiclePartItem(Resources& resources, const ComponentRegistry& registry,
                                 std::string garagePath, std::string physicsPath)
    : _resources(&resources), _registry(&registry) {
    _garage.path = std::move(garagePath);
    _physics.path = std::move(physicsPath);
}

const VehiclePartTemplate* VehiclePartItem::GarageTemplate() const {
    return Get(_garage, VehiclePartTemplate::Variant::Garage);
}

const VehiclePartTemplate* VehiclePartItem::PhysicsTemplate() const {
    return Get(_physics, VehiclePartTemplate::Variant::Physics);
}

const VehiclePartTemplate* VehiclePartItem::Get(Slot& slot, VehiclePartTemplate::Variant variant) const {
    if (!slot.loaded && !slot.path.empty())
        slot.made = VehiclePartTemplate::Load(*_resources, *_registry, slot.path, variant);
    // Set after a failed load and for an empty path as well: slot.made then stays null, and later
    // calls return null without trying again.
    slot.loaded = true;
    return slot.made.get();
}

}  // namespace lh

#pragma once
// One row of the parts catalogue: the garage template and the physical template of a part.
#include <memory>

#include "game/constructor/VehiclePartTemplate.h"

namespace lh {

class VehiclePartItem {
public:
    VehiclePartItem() = default;
    VehiclePartItem(std::shared_ptr<const VehiclePartTemplate> garageTemplate,
                    std::shared_ptr<const VehiclePartTemplate> physicsTemplate)
        : _garageTemplate(std::move(garageTemplate)), _physicsTemplate(std::move(physicsTemplate)) {}

    // The garage template; null when the row has none.
    const VehiclePartTemplate* GarageTemplate() const { return _garageTemplate.get(); }
    // The physical template; null when the row has none.
    const VehiclePartTemplate* PhysicsTemplate() const { return _physicsTemplate.get(); }

private:
    std::shared_ptr<const VehiclePartTemplate> _garageTemplate;
    std::shared_ptr<const VehiclePartTemplate> _physicsTemplate;
};

}  // namespace lh

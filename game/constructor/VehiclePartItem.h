#pragma once
// One row of the parts catalogue: the garage template and the physical template of a part. A
// template is read from its prefab when it is first asked for (most runs need a few of them).
#include <memory>
#include <string>

#include "game/constructor/VehiclePartTemplate.h"

namespace lh {

class ComponentRegistry;
class Resources;

class VehiclePartItem {
public:
    // The templates' prefab paths; an empty path is a row without that template. The resources
    // and the registry outlive the row.
    VehiclePartItem(Resources& resources, const ComponentRegistry& registry, std::string garagePath,
                    std::string physicsPath);

    // The garage template; null when the row has none or it cannot be loaded (logged once).
    const VehiclePartTemplate* GarageTemplate() const;
    // The physical template; null when the row has none or it cannot be loaded (logged once).
    const VehiclePartTemplate* PhysicsTemplate() const;

private:
    struct Slot {
        std::string path;
        bool loaded = false;
        std::shared_ptr<const VehiclePartTemplate> made;
    };
    const VehiclePartTemplate* Get(Slot& slot, VehiclePartTemplate::Variant variant) const;

    Resources* _resources;
    const ComponentRegistry* _registry;
    // Filled on first use; the row is logically constant.
    mutable Slot _garage, _physics;
};

}  // namespace lh

#pragma once
// Settings asset listing the part templates the factory makes parts from.
//   {"VehicleParts": [{"GarageTemplate": "Prefabs/Vehicle/Garage/Frame2wSoft",
//                      "PhysicsTemplate": "Prefabs/Vehicle/Physics/Frame2wSoft"}, ...]}
// Either template of a row may be left out.
#include <string>
#include <string_view>
#include <vector>

#include "game/constructor/VehiclePartItem.h"

namespace lh {

class ComponentRegistry;
class Resources;

struct VehiclePartsFactorySettings {
    std::vector<VehiclePartItem> VehicleParts;

    // The first row's garage template of that kind and name; null when none. The rows before it
    // are loaded on the way.
    const VehiclePartTemplate* GetGarageTemplate(PartType type, const std::string& name) const;
    // The same over the physical templates.
    const VehiclePartTemplate* GetPhysicsTemplate(PartType type, const std::string& name) const;

    // Reads the asset's rows; each template is loaded (prefab components through the registry)
    // when first asked for, and one that cannot be loaded is logged then and leaves the rest.
    // False (logged) when the asset is missing or not an object.
    static bool Load(Resources& resources, const ComponentRegistry& registry, std::string_view path,
                     VehiclePartsFactorySettings& out);
};

}  // namespace lh

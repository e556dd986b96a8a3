#include "game/constructor/VehiclePartTemplate.h"

#include <vector>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/serialization/Json.h"
#include "game/constructor/PhysicsVehiclePart.h"

namespace lh {

VehiclePartTemplate::VehiclePartTemplate(std::shared_ptr<const lh::Prefab> prefab, PartType type,
                                         std::string name)
    : _prefab(std::move(prefab)), _type(type), _name(std::move(name)) {}

std::shared_ptr<const VehiclePartTemplate> VehiclePartTemplate::Load(Resources& resources,
                                                                     const ComponentRegistry& registry,
                                                                     std::string_view path, Variant variant) {
    std::shared_ptr<const lh::Prefab> prefab = resources.LoadPrefab(path);
    if (!prefab) return nullptr;
    // The prefab loaded, so its document is JSON with an object at the root.
    std::optional<nlohmann::json> doc = resources.LoadJson(path);
    const nlohmann::json* components = nullptr;
    if (doc && doc->is_object()) {
        auto it = doc->find("components");
        if (it != doc->end() && it->is_array()) components = &*it;
    }
    for (size_t i = 0; components && i < components->size(); ++i) {
        const nlohmann::json& data = (*components)[i];
        auto type = data.find("type");
        if (type == data.end() || !type->is_string()) continue;
        const ComponentRegistry::Entry* entry = registry.Find(type->get<std::string>());
        if (!entry) continue;
        // A detached component of the same type reads the same fields the instances will get.
        std::unique_ptr<Component> probe = entry->create();
        auto* part = dynamic_cast<VehiclePart*>(probe.get());
        if (!part) continue;
        if (variant == Variant::Physics && !dynamic_cast<PhysicsVehiclePart*>(part)) break;
        std::vector<PendingReference> ignored;
        FieldReader f(data, Cat("Prefab ", path), type->get<std::string>(), &ignored);
        if (entry->read) entry->read(*probe, f);
        return std::make_shared<VehiclePartTemplate>(prefab, part->Type(), part->PartName());
    }
    Log::Error(Cat("Vehicle part template ", path, ": its root carries no ",
                   variant == Variant::Physics ? "physical" : "garage", " part component"));
    return nullptr;
}

}  // namespace lh

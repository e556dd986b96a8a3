/*
 * Turns a prefab path into a template holding the prefab, its part kind and its part name. The
 * kind and name live in serialized component data, so Load walks the root's components, builds a
 * detached instance of each registered type and stops at the first vehicle part. That instance is
 * filled by the registered reader, asked for its kind and name, and then dropped.
 */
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

// The prefab must not be null, because Prefab() dereferences it unchecked; Load tests it before
// getting here.
VehiclePartTemplate::VehiclePartTemplate(std::shared_ptr<const lh::Prefab> prefab, PartType type,
                                         std::string name)
    : _prefab(std::move(prefab)), _type(type), _name(std::move(name)) {}

std::shared_ptr<const VehiclePartTemplate> VehiclePartTemplate::Load(Resources& resources,
                                                                     const ComponentRegistry& registry,
                                                                     std::string_view path, Variant variant) {
    std::shared_ptr<const lh::Prefab> prefab = resources.LoadPrefab(path);
    if (!prefab) return nullptr;
    std::shared_ptr<const VehiclePartTemplate> made;
    prefab->VisitRootComponents([&](const std::string& type, const nlohmann::json& data) {
        const ComponentRegistry::Entry* entry = registry.Find(type);
        // Returning true moves on to the next component, returning false ends the walk.
        if (!entry) return true;
        // A detached component of the same type reads the same fields the instances will get.
        std::unique_ptr<Component> probe = entry->create();
        auto* part = dynamic_cast<VehiclePart*>(probe.get());
        if (!part) return true;
        // The first part component decides: a garage part cannot be a physical template.
        if (variant == Variant::Physics && !dynamic_cast<PhysicsVehiclePart*>(part)) return false;
        // References to other objects are collected here and dropped, as the probe is needed just
        // for its kind and name.
        std::vector<PendingReference> ignored;
        FieldReader f(data, Cat("Prefab ", path), type, &ignored);
        if (entry->read) entry->read(*probe, f);
        // Must follow the read above, since the kind and name come from the probe's fields.
        made = std::make_shared<VehiclePartTemplate>(prefab, part->Type(), part->PartName());
        return false;
    });
    if (made) return made;
    Log::Error(Cat("Vehicle part template ", path, ": its root carries no ",
                   variant == Variant::Physics ? "physical" : "garage", " part component"));
    return nullptr;
}

}  // namespace lh

/*
 * Copies a catalogue template into the scene, or takes a part out of it, and tells the listeners
 * while the part is whole: after its making and before its destruction. A kind and name without a
 * template give null and no event.
 */
#include "game/constructor/VehiclePartFactory.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Prefab.h"
#include "game/constructor/VehiclePart.h"
#include "game/constructor/VehiclePartsFactorySettings.h"

namespace lh {

VehiclePartFactory::VehiclePartFactory(const VehiclePartsFactorySettings& settings, Scene& scene)
    : _settings(settings), _scene(scene) {}

IVehiclePart* VehiclePartFactory::CreateVehiclePart(PartType type, const std::string& name, bool isPhysics) {
    const VehiclePartTemplate* t =
        isPhysics ? _settings.GetPhysicsTemplate(type, name) : _settings.GetGarageTemplate(type, name);
    if (!t) return nullptr;
    // The batch holds the part's creation step back until the garage's set-up has run.
    _scene.BeginBatch();
    GameObject* object = Instantiate(t->Prefab(), _scene);
    if (object && !isPhysics && _garagePartSetup) _garagePartSetup(*object);
    _scene.EndBatch();
    VehiclePart* part = object ? object->GetComponent<VehiclePart>() : nullptr;
    if (!part) {
        Log::Error(Cat("Vehicle part '", name, "' could not be made from its template"));
        // This object was not announced, so no pre-destroy event goes out for it either.
        if (object) _scene.Destroy(object);
        return nullptr;
    }
    _onPostCreate(part);
    return part;
}

void VehiclePartFactory::DestroyVehiclePart(IVehiclePart* part) {
    if (!part) return;
    // Listeners still read the part's sockets and events here to unsubscribe, so the scene's
    // destruction has to follow.
    _onPreDestroy(part);
    _scene.Destroy(&part->Node().gameObject());
}

}  // namespace lh

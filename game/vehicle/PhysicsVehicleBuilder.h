#pragma once
// Turns an assembly text into a drivable physical vehicle: the physical root with its own
// socket registry, the mounted parts hung under their sockets, one motorised joint per wheel.
#include <string>

namespace lh {

class DiContainer;
class IVehiclePartFactory;
class PlayLevelVehicle;
class Scene;
struct VehiclePartsFactorySettings;

class PhysicsVehicleBuilder {
public:
    // The factory must outlive the builder.
    explicit PhysicsVehicleBuilder(IVehiclePartFactory& partsFactory);

    // The new vehicle's root marker, left where the root template puts it; null (logged) when
    // the catalogue has no physical root. Entries whose part cannot be made are skipped, parts
    // with no socket of their kind left stay loose and unparented.
    PlayLevelVehicle* BuildVehicle(const std::string& vehicleAssemblyJson);

    // Binds what a scene that drives vehicles needs: the part factory of the scene (also as
    // IVehiclePartFactory) and a builder over it, both single instances. The settings and the
    // scene must outlive the container.
    static void Bind(DiContainer& container, const VehiclePartsFactorySettings& settings, Scene& scene);

private:
    IVehiclePartFactory& _partsFactory;
};

}  // namespace lh

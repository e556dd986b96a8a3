#pragma once
// The garage's vehicle builder: turns an assembly text into live garage parts on the registry,
// the live vehicle back into text, builds the empty frame of a new blueprint and clears it all.
#include <string>

#include "engine/base/Math.h"

namespace lh {

class IPartSocketsSystem;
class IVehiclePart;
class IVehiclePartFactory;

class Builder {
public:
    // The registry must follow the factory's announcements; both must outlive the builder.
    Builder(IVehiclePartFactory& partsFactory, IPartSocketsSystem& partSocketsSystem);

    // The root body alone at a world position.
    void BuildEmptyFrame(Vec3 position);
    // A whole vehicle from its text, the root body at a world position. Entries whose part
    // cannot be made are skipped; parts left without a socket of their kind stay loose.
    void BuildFromAssembly(const std::string& blueprintJson, Vec3 position);
    // The assembly text of the live vehicle, one entry per registered socket (also logged).
    std::string GenerateAssemblyData() const;
    // Destroys every registered part without disconnecting it, then resets the registry.
    void Clear();

private:
    IVehiclePart* BuildRootBody(Vec3 position);

    IVehiclePartFactory& _partsFactory;
    IPartSocketsSystem& _partSocketsSystem;
};

}  // namespace lh

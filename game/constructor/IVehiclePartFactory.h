#pragma once
// Makes and removes vehicle parts from the catalogue and announces both.
#include <string>

#include "engine/core/Event.h"
#include "game/constructor/PartType.h"

namespace lh {

class IVehiclePart;

class IVehiclePartFactory {
public:
    virtual ~IVehiclePartFactory() = default;
    // Add / remove handlers raised right before a part is destroyed.
    virtual Event<IVehiclePart*>& OnPreDestroy() = 0;
    // Add / remove handlers raised right after a part was created.
    virtual Event<IVehiclePart*>& OnPostCreate() = 0;
    // Announces, then destroys the part's object with its sockets and connector.
    virtual void DestroyVehiclePart(IVehiclePart* part) = 0;
    // A new part from the garage (or physical) template of that kind and name; null when the
    // catalogue has none.
    virtual IVehiclePart* CreateVehiclePart(PartType type, const std::string& name, bool isPhysics) = 0;
};

}  // namespace lh

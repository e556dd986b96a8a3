#pragma once
// The point by which a part hangs on another part's socket; stamped by its part at creation.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"

namespace lh {

class GameObject;

class VehiclePartConnector : public Component {
public:
    // Kind and catalogue name of the owning part.
    lh::PartType PartType = lh::PartType::Body;
    std::string PartName;
    // The owning part's object.
    Ref<GameObject> Owner;

    // World position of the connector object.
    Vec3 Position() const;
};

}  // namespace lh

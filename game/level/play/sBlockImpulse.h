#pragma once
// A block that starts moving: its body's velocity is set to startVelocity (x and y) when it
// starts.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace lh {

class FieldReader;

class sBlockImpulse : public Component {
public:
    Vec3 startVelocity;

    // Prefab fields: "startVelocity" ([x, y] or [x, y, z]).
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;
};

}  // namespace lh

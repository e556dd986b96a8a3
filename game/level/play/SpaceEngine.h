#pragma once
// One engine of the spacecraft: it turns its local up axis towards a direction and shows its
// flame while it fires.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class FieldReader;

class SpaceEngine : public Component {
public:
    Ref<GameObject> engineTarget;
    Ref<GameObject> fire;

    void EngineEnable(bool enable);
    // Nothing for a direction of (nearly) zero length.
    void SetDirection(Vec2 direction);

    // Prefab fields: "engineTarget", "fire" (object paths).
    void ReadTemplate(const FieldReader& f);
};

}  // namespace lh

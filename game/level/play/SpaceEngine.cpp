/*
 * Aims an engine by placing a marker object along the wanted world direction, then turning until
 * local up meets it.
 */
#include "game/level/play/SpaceEngine.h"

#include <cmath>

#include "engine/resources/FieldReader.h"

namespace lh {

void SpaceEngine::EngineEnable(bool enable) {
    if (GameObject* flame = fire.Get()) flame->SetActive(enable);
}

void SpaceEngine::SetDirection(Vec2 direction) {
    GameObject* target = engineTarget.Get();
    if (!target || direction.SqrLength() < 1e-10f) return;
    const Vec3 at = transform().Position();
    target->transform().SetPosition({at.xy() + direction, at.z});
    const Vec2 p = transform().InverseTransformPoint(target->transform().Position().xy());
    // atan2(x, y) measures from local up, clockwise positive: a marker at local (1, 0) gives 90,
    // so the rotation drops by 90 degrees.
    transform().SetLocalRotation(transform().LocalRotation() - std::atan2(p.x, p.y) * 57.29578f);
}

void SpaceEngine::ReadTemplate(const FieldReader& f) {
    f.Read("engineTarget", engineTarget);
    f.Read("fire", fire);
}

}  // namespace lh

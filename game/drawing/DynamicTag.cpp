/*
 * Enters this object in the scene's list by pointer and withdraws it on destruction, unless
 * FindSystem returns null.
 */
#include "game/drawing/DynamicTag.h"

#include "engine/core/Scene.h"
#include "game/drawing/DynamicTags.h"

namespace lh {

void DynamicTag::Awake() {
    scene().System<DynamicTags>().Add(this);
}

void DynamicTag::OnDestroy() {
    if (auto* tags = scene().FindSystem<DynamicTags>()) tags->Remove(this);
}

}  // namespace lh

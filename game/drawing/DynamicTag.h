#pragma once
// Marks a level object whose body is frozen while a stroke is being drawn. Listed in the scene's
// DynamicTags from its Awake to its destruction.
#include "engine/core/Component.h"

namespace lh {

class DynamicTag : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace lh

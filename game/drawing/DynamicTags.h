#pragma once
// The tagged objects of a scene, in creation order, so a stroke finds what to freeze without
// walking every component of the scene. A tag enters when it wakes (its object active for the
// first time) and leaves when it is destroyed; whether its object is active is read at each use.
#include <vector>

#include "engine/core/SceneSystem.h"

namespace lh {

class DynamicTag;
class Scene;

class DynamicTags : public SceneSystem {
public:
    explicit DynamicTags(Scene&) {}
    void Add(DynamicTag* tag);
    void Remove(const DynamicTag* tag);
    const std::vector<DynamicTag*>& All() const { return _tags; }

private:
    std::vector<DynamicTag*> _tags;
};

}  // namespace lh

#pragma once
// Camera follower that jumps between designer-chosen x positions: once the truck is at least
// moveShift from the camera, the goal becomes the allowed x nearest to the truck, and the
// camera glides there.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class FieldReader;

class CameraFollow : public Component {
public:
    // The followed object (the truck's), found when the truck exists.
    Ref<GameObject> target;
    Vec3 toPosition;
    float speed = 1;
    float moveShift = 2;
    // The allowed camera x positions.
    std::vector<int> pointsX;

    // The entry of pointsX nearest to x (the first of equally near ones); x itself when empty.
    float NearestPoint(float x) const;

    // Prefab fields: "speed", "moveShift", "pointsX".
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Routine TakeTargetLater();
};

}  // namespace lh

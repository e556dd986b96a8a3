#pragma once
// Camera follower that pages left and right by half a screen when the truck comes close to an
// edge; it never pages right of x = 0, and glides to each page.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class CameraFollow2 : public Component {
public:
    // Distance from an edge that pages; recomputed at start as the screen width / 4.5.
    float shift = 7;
    float speed = 2;
    Ref<GameObject> target;
    Vec3 toPosition;
    float toX = 0;
    float screenWigth = 0;
    float leftPoint = 0, rightPoint = 0;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ComputePoints();
};

}  // namespace lh

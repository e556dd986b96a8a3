#pragma once
// A circle collider; its radius grows with the larger axis of the object's scale.
#include "engine/physics/Collider2D.h"

namespace lh {

struct CircleCollider2DDef : Collider2DDef {
    float radius = 0.5f;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(const CircleCollider2DDef& def = {}) : Collider2D(def), _radius(def.radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void CreateShapes(const Placement& placement) override;

private:
    float _radius;
};

}  // namespace lh

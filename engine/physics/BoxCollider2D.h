#pragma once
// A box collider, optionally with rounded edges.
#include "engine/physics/Collider2D.h"

namespace lh {

struct BoxCollider2DDef : Collider2DDef {
    Vec2 size{1, 1};
    // Rounds the corners and grows the box by this much on every side.
    float edgeRadius = 0;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(const BoxCollider2DDef& def = {})
        : Collider2D(def), _size(def.size), _edgeRadius(def.edgeRadius) {}

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

protected:
    void CreateShapes(const Placement& placement) override;

private:
    Vec2 _size;
    float _edgeRadius;
};

}  // namespace lh

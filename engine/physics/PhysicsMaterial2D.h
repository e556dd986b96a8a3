#pragma once
// Surface values of a collider: friction (mixed as the geometric mean with the other side) and
// bounciness (restitution, the larger side wins).

namespace lh {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace lh

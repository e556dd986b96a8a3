#pragma once
// The 2D pose of a transform as the physics bodies compare it between steps. A root object's
// local values are its world values, so the common case costs two loads, not a parent walk.
#include "engine/core/Transform.h"

namespace lh {

struct BodyPose {
    Vec2 position;
    // Degrees.
    float rotation = 0;

    static BodyPose Of(const Transform& t) {
        if (!t.Parent()) return {t.LocalPosition().xy(), t.LocalRotation()};
        return {t.Position().xy(), t.Rotation()};
    }
    bool operator==(const BodyPose&) const = default;
};

}  // namespace lh

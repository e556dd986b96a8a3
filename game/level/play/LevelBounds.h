#pragma once
// The part of the world a level occupies: the box around its solid static shapes (ground,
// walls, fixed blocks). Moving objects, triggers and objects frozen for a stroke are not part
// of it.
#include <optional>

#include "engine/base/Math.h"

namespace lh {

class Collider2D;
class Scene;

class LevelBounds {
public:
    // An enabled, solid collider on a static body that is not a level object frozen for a stroke.
    static bool IsStaticShape(const Collider2D& collider);
    // The world box around the scene's enabled, solid, static colliders; none without any.
    static std::optional<Rect> OfStaticShapes(const Scene& scene);
    // The box grown to hold a point.
    static Rect Including(const Rect& box, Vec2 point);
};

}  // namespace lh

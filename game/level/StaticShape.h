#pragma once
// One object of a legacy level: the shape template it copies (below "Prefabs/") and where.
#include <string>

#include "engine/base/Math.h"

namespace lh {

class FieldReader;
class GameObject;
class Resources;
class Scene;

struct StaticShape {
    // The template's path below the resource folder "Prefabs/".
    std::string prefabPath;
    Vec3 position;
    // A unit quaternion (x, y, z, w); only its turn about z is used in 2D.
    float rotation[4] = {0, 0, 0, 1};
    // Local scale.
    Vec3 scale = Vec3::One();

    // Creates the shape's object in the scene; null (logged) when its template is missing.
    GameObject* Clone(Resources& resources, Scene& scene) const;
    // The turn about z, degrees.
    float RotationDegrees() const;
};

// Reads the fields of a level file: prefabPath, position, rotation ([x, y, z, w]), scale.
void ReadFields(const FieldReader& f, StaticShape& s);

}  // namespace lh

/*
 * Reads one shape record of a legacy level and turns it into a scene object. The quaternion from
 * the record is reduced to a single angle about z when the object is created.
 */
#include "game/level/StaticShape.h"

#include <vector>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace lh {

GameObject* StaticShape::Clone(Resources& resources, Scene& scene) const {
    const std::string path = "Prefabs/" + prefabPath;
    // A path that does not exist and a prefab that fails to load both leave this null and end in
    // the same error.
    std::shared_ptr<const Prefab> prefab = resources.Exists(path) ? resources.LoadPrefab(path) : nullptr;
    if (!prefab) {
        Log::Error(Cat("Prefab not found: ", path));
        return nullptr;
    }
    Log::Debug(Cat("Prefab found: ", prefab->Name()));
    GameObject* go = Instantiate(*prefab, scene, nullptr, position, RotationDegrees());
    // Replaces the local scale the object got from its template.
    if (go) go->transform().SetLocalScale(scale);
    return go;
}

float StaticShape::RotationDegrees() const {
    return QuaternionToZDegrees(rotation[0], rotation[1], rotation[2], rotation[3]);
}

void ReadFields(const FieldReader& f, StaticShape& s) {
    f.Read("prefabPath", s.prefabPath);
    f.Read("position", s.position);
    // Read into a list first so that the count can be checked; with a wrong count the shape keeps
    // the rotation it had, by default no turn.
    std::vector<float> q;
    if (f.Read("rotation", q)) {
        if (q.size() == 4)
            for (int i = 0; i < 4; ++i) s.rotation[i] = q[i];
        else
            Log::Error(Cat("Shape ", s.prefabPath, ": rotation needs 4 numbers, got ", q.size()));
    }
    f.Read("scale", s.scale);
}

}  // namespace lh

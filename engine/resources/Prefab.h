#pragma once
// A prefab: an object tree read from a JSON asset, copied into a scene by Instantiate.
//
// Format (every key may be left out; the values shown are the defaults):
//   {"name": "GameObject", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "BoxCollider2D", "enabled": true, "size": [1, 1]}, ...],
//    "children": [{...the same keys...}, {"prefab": "Prefabs/Wheel", "name": "FrontWheel", "position": [1,
//    0]}]}
// - position (a Vec3; [x, y] keeps z), rotation (degrees about z) and scale are local to the parent;
//   Instantiate places the root itself where it is told.
// - A component names a registered type (ComponentRegistry); its other keys are its fields, read
//   by the type's reader. "enabled": false adds it disabled. Unknown types and fields are logged
//   and skipped; the rest of the prefab still builds.
// - A reference field holds an object path from the prefab's root ("" or "." is the root,
//   "Body/Wheel" a descendant) or {"ref": "Body/Wheel", "component": "Rigidbody2D"} to pick a
//   component by type name; null is none. References are set once the whole tree exists.
// - A child with "prefab" is an instance of that prefab; only its root's name, tag, layer,
//   active, position, rotation and scale may be overridden there. References inside it resolve
//   from its own root. A nested prefab that cannot be loaded, or a cycle, refuses the prefab.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Math.h"

namespace lh {

class GameObject;
class Scene;
class Transform;

class Prefab {
public:
    // Finds a nested prefab by resource name; null when it cannot be loaded.
    using NestedLoader = std::function<std::shared_ptr<const Prefab>(const std::string& name)>;
    // The parsed object tree; defined where prefabs are read and built.
    struct Node;

    // Parses a prefab document named `name` (its resource path, used in messages); null
    // (logged) when the document is not a prefab.
    static std::shared_ptr<const Prefab> FromJson(std::string name, const nlohmann::json& doc,
                                                  const NestedLoader& loadNested);
    ~Prefab();

    const std::string& Name() const { return _name; }
    const Node& Root() const { return *_root; }
    // The root's components as written, in order: each one's type name and whole JSON object,
    // until `visit` returns false.
    void VisitRootComponents(
        const std::function<bool(const std::string& type, const nlohmann::json& fields)>& visit) const;

private:
    Prefab(std::string name, std::unique_ptr<Node> root);

    std::string _name;
    std::unique_ptr<Node> _root;
};

// Builds a copy of the prefab in the scene under `parent` (null: a root object) with its root
// at a world position and rotation in degrees; its scale stays the prefab's. Awake and
// OnEnable run once every object, field and reference is set. Components come from the
// engine's ComponentRegistry service; without one nothing is built (logged) and null returned.
GameObject* Instantiate(const Prefab& prefab, Scene& scene, Transform* parent = nullptr, Vec3 position = {},
                        float rotationDeg = 0);

}  // namespace lh

#pragma once
// Small builders for physics test scenes on a plain Engine.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace lh::test {

constexpr float kStep = 0.02f;

// Runs frames of exactly one fixed step each.
inline void Step(Engine& e, int steps) {
    for (int i = 0; i < steps; ++i) e.Frame(kStep);
}

// An object at pos, with a body of the given type (none: the collider gets its own static body).
inline GameObject* MakeObject(Scene& scene, const std::string& name, Vec2 pos,
                              std::optional<RigidbodyType2D> body, Transform* parent = nullptr) {
    GameObject* go = scene.CreateGameObject(name, parent);
    go->transform().SetPosition({pos, 0});
    if (body) {
        Rigidbody2DDef def;
        def.bodyType = *body;
        go->AddComponent<Rigidbody2D>(def);
    }
    return go;
}

inline BoxCollider2D* AddBox(GameObject* go, Vec2 size, bool trigger = false) {
    BoxCollider2DDef def;
    def.size = size;
    def.isTrigger = trigger;
    return go->AddComponent<BoxCollider2D>(def);
}

inline CircleCollider2D* AddCircle(GameObject* go, float radius, bool trigger = false) {
    CircleCollider2DDef def;
    def.radius = radius;
    def.isTrigger = trigger;
    return go->AddComponent<CircleCollider2D>(def);
}

// A wide static floor whose top is at y = 0.
inline BoxCollider2D* MakeGround(Scene& scene, float width = 100) {
    return AddBox(MakeObject(scene, "Ground", {0, -0.5f}, std::nullopt), {width, 1});
}

}  // namespace lh::test

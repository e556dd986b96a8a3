#pragma once
// A bomb: when a play object (a solid collider on a moving body: the truck, the cargo, a line,
// a loose box) comes within BurstRadius of it, it bursts once. Its own collider and picture
// (fill and outline) go,
// its five pieces fly off (up, right, left, up-right, up-left) with an impulse of PieceImpulse
// each and stop PieceFlightSeconds later where they flew, their colliders off, and its burst
// effect plays. bombPeaces holds the bodies of its object and its children in hierarchy order:
// its own first, then the pieces.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lh {

class CircleCollider2D;
class FieldReader;
class Rigidbody2D;
class SpriteRenderer;
class Transform;

class Bomb : public Component {
public:
    static constexpr float BurstRadius = 0.5f;
    static constexpr float PieceImpulse = 10;
    static constexpr float PieceFlightSeconds = 0.5f;
    static constexpr int PieceCount = 5;

    Transform* tr = nullptr;
    std::vector<Ref<Rigidbody2D>> bombPeaces;
    Ref<CircleCollider2D> bombCollider;
    Ref<SpriteRenderer> sr;
    Ref<GameObject> ps;

    bool Burst() const { return _burst; }
    // The direction piece i (1 to PieceCount) flies in.
    static Vec2 PieceDirection(int i);

    // Prefab fields: "ps" (the burst effect's object path).
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;
    void Update() override;

private:
    bool PlayObjectNear() const;
    void Explode();
    Routine StopPieces();

    bool _burst = false;
};

}  // namespace lh

/*
 * Checks every frame for a solid dynamic body nearby and bursts once when it finds one. Start
 * collects the bodies, with the bomb's own at index 0 and the pieces from 1; Explode sets the
 * pieces flying and StopPieces freezes them after a delay. Both work from that list, so it must
 * keep its hierarchy order.
 */
#include "game/level/play/Bomb.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/FieldReader.h"

namespace lh {

// The diagonals are not of unit length, so pieces 4 and 5 get an impulse of about 14.1 where the
// others get 10. An index outside 1 to 5 gives a zero vector.
Vec2 Bomb::PieceDirection(int i) {
    static constexpr Vec2 directions[PieceCount] = {{0, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}};
    return i >= 1 && i <= PieceCount ? directions[i - 1] : Vec2{};
}

void Bomb::Start() {
    tr = &transform();
    bombPeaces.clear();
    for (Rigidbody2D* body : gameObject().GetComponentsInChildren<Rigidbody2D>())
        bombPeaces.emplace_back(body);
    bombCollider = GetComponent<CircleCollider2D>();
    sr = GetComponent<SpriteRenderer>();
    // Only logged: the loops over the pieces also stop at the list's size, so a bomb with fewer
    // pieces bursts with those it has.
    if (static_cast<int>(bombPeaces.size()) < PieceCount + 1)
        Log::Error("Bomb: a bomb needs its own body and five pieces");
}

bool Bomb::PlayObjectNear() const {
    const PhysicsWorld* physics = scene().FindSystem<PhysicsWorld>();
    if (!physics || !tr) return false;
    std::vector<Collider2D*> near;
    physics->OverlapCircle(tr->Position().xy(), BurstRadius, near);
    for (const Collider2D* c : near) {
        const Rigidbody2D* body = c->attachedRigidbody();
        if (c->IsTrigger() || !body || body->BodyType() != RigidbodyType2D::Dynamic) continue;
        // Colliders below the bomb in the hierarchy do not count, or its own parts could set it
        // off.
        if (c->gameObject().transform().IsChildOf(transform())) continue;
        return true;
    }
    return false;
}

void Bomb::Update() {
    if (_burst || !PlayObjectNear()) return;
    Explode();
}

void Bomb::Explode() {
    // Once: the pieces that flew are spent, and a second burst would throw them on for ever.
    _burst = true;
    if (CircleCollider2D* c = bombCollider.Get()) c->SetEnabled(false);
    if (SpriteRenderer* s = sr.Get()) s->color = s->outlineColor = Color{0, 0, 0, 0};
    for (int i = 1; i <= PieceCount && i < static_cast<int>(bombPeaces.size()); ++i) {
        Rigidbody2D* piece = bombPeaces[i].Get();
        if (!piece) continue;
        // The type changes before the push because a body that is not dynamic does not respond to
        // an impulse.
        piece->SetBodyType(RigidbodyType2D::Dynamic);
        // Detached so that the piece flies independently of the bomb; StopPieces still reaches it
        // through bombPeaces.
        piece->transform().SetParent(nullptr, true);
        piece->AddForce(PieceDirection(i) * PieceImpulse, ForceMode::Impulse);
    }
    if (GameObject* effect = ps.Get()) effect->SetActive(true);
    StartRoutine(StopPieces());
}

Routine Bomb::StopPieces() {
    co_await WaitSeconds{PieceFlightSeconds};
    for (int i = 1; i <= PieceCount && i < static_cast<int>(bombPeaces.size()); ++i) {
        Rigidbody2D* piece = bombPeaces[i].Get();
        if (!piece) continue;
        // A kinematic body keeps moving at its set velocity, so both velocities must be cleared as
        // well.
        piece->SetBodyType(RigidbodyType2D::Kinematic);
        piece->SetVelocity({});
        piece->SetAngularVelocity(0);
        for (Collider2D* c : piece->gameObject().GetComponents<Collider2D>()) c->SetEnabled(false);
    }
}

void Bomb::ReadTemplate(const FieldReader& f) {
    f.Read("ps", ps);
}

}  // namespace lh

#include "game/level/play/Star.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/base/EventManager.h"
#include "game/level/play/GameController.h"
#include "game/level/play/Truck.h"
#include "game/services/SoundManager.h"

namespace lh {

void Star::Start() {
    pc = GetComponent<PolygonCollider2D>();
    sr = GetComponent<SpriteRenderer>();
    rb = GetComponent<Rigidbody2D>();
}

void Star::Update() {
    if (_picked) return;
    if (!truck)
        if (Truck* t = Truck::instance(scene())) truck = t->GetComponent<Collider2D>();
    if (truck && pc && scene().System<PhysicsWorld>().IsTouching(pc.Get(), truck.Get())) PickUp();
}

void Star::PickUp() {
    _picked = true;
    pc->SetEnabled(false);
    // Picked, the star is a picture: its body leaves the world, so the shrinking and fading
    // star does not send the bodies looking at their transforms again.
    if (rb) rb->SetEnabled(false);
    if (SpriteRenderer* s = sr.Get())
        To(
            *s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, 0, 0.5f);
    TweenScale(transform(), Vec3(1.2f, 1.2f, 1), 0.5f).OnComplete([this] { Collected(); });
}

void Star::Collected() {
    SoundManager::PlaySound(SoundManager::newStar());
    ++GameController::countStars;
    EventManager::SetEvent(eAddStar, 1);
    scene().Destroy(&gameObject());
}

}  // namespace lh

#pragma once
// A collectible star: when the truck touches it, it fades and grows, then adds one star to
// the level's counter and removes itself. It is picked up once.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/EventNames.h"

namespace lh {

class Collider2D;
class PolygonCollider2D;
class Rigidbody2D;
class SpriteRenderer;

class Star : public Component {
public:
    static constexpr std::string_view eAddStar = EventNames::eAddStar;

    Ref<PolygonCollider2D> pc;
    // The truck's collider, found on first need.
    Ref<Collider2D> truck;
    Ref<Rigidbody2D> rb;
    Ref<SpriteRenderer> sr;

protected:
    void Start() override;
    void Update() override;

private:
    void PickUp();
    void Collected();

    bool _picked = false;
};

}  // namespace lh

#pragma once
// The target zone: a square of side 2 x estimate around the target's start position. Every
// frame it tests the cargo's pivot and reports on the bus when the cargo comes in ("OnTarget")
// and when it leaves again ("OnDropTarget"), one event per change.
#include <string_view>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/EventNames.h"

namespace lh {

class FieldReader;
class SpriteRenderer;

class TargetPosition : public Component {
public:
    static constexpr std::string_view eOnTarget = EventNames::eOnTarget;
    static constexpr std::string_view eOnDropTarget = EventNames::eOnDropTarget;

    // Scene events designers may connect further actions to.
    Event<> OnTargetEnter;
    Event<> OnTargetExit;
    // Half the side of the target square, world units.
    float estimate = 0.2f;
    // The target's outline and its colours.
    Ref<SpriteRenderer> dotedView;
    Color colorOnTarget = Color::Hex(0x4CD964);
    Color colorStart;
    // The tracked object (the cargo's), found on the first frame a cargo exists.
    Ref<GameObject> target;
    // The target's world position when it started.
    Vec3 myPosition;
    // The cargo is inside.
    bool trigger = false;
    // What the pulse scales while the cargo is inside; none: no pulse.
    Ref<GameObject> pulseView;

    // Prefab fields: "estimate", "dotedView", "colorOnTarget", "pulseView".
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;
    void Update() override;

private:
    Routine Pulse();
};

}  // namespace lh

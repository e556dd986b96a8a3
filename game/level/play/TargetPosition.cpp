/*
 * Compares the tracked object's position with the stored start position and acts only when the
 * result differs from trigger. Coming in recolours the outline and starts the pulse routine; going
 * out restores the colour saved in Start and stops the routine.
 */
#include "game/level/play/TargetPosition.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/FieldReader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "game/base/EventManager.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/GameController.h"

namespace lh {

void TargetPosition::Start() {
    myPosition = transform().Position();
    if (dotedView) colorStart = dotedView->color;
}

void TargetPosition::Update() {
    if (!target) {
        const GameController* controller = GameController::instance(scene());
        if (!controller || !controller->cargo) return;
        target = &controller->cargo->gameObject();
    }
    const Vec3 p = target->transform().Position();
    const float a = std::fabs(p.x - myPosition.x), b = std::fabs(p.y - myPosition.y);
    // Both bounds are strict and z is ignored: with estimate 0.2, offsets of 0.1 and 0.15 are
    // inside, 0.1 and 0.3 are not.
    const bool inside = a < estimate && b < estimate;
    if (inside && !trigger) {
        EventManager::SetEvent(eOnTarget);
        if (dotedView) dotedView->color = colorOnTarget;
        StartRoutine(Pulse());
        OnTargetEnter();
        trigger = true;
    } else if (!inside && trigger) {
        trigger = false;
        if (dotedView) dotedView->color = colorStart;
        // Ends a Pulse still waiting between swells, so it starts no more of them.
        StopAllRoutines();
        OnTargetExit();
        EventManager::SetEvent(eOnDropTarget);
    }
}

Routine TargetPosition::Pulse() {
    if (!pulseView) co_return;
    for (int i = 0; i < 3; ++i) {
        Transform& t = pulseView->transform();
        // The scale is read afresh each round. A swell takes 0.2 + 0.3 = 0.5 s, within the 1 s
        // wait, so the read finds the resting scale; a wait shorter than the swell would let the
        // size creep up.
        const Vec3 base = t.LocalScale();
        Sequence s = scene().System<TweenSystem>().CreateSequence(pulseView.Get());
        s.Append(TweenScale(t, base * 1.15f, 0.2f)).Append(TweenScale(t, base, 0.3f));
        co_await WaitSeconds{1};
    }
}

void TargetPosition::ReadTemplate(const FieldReader& f) {
    f.Read("estimate", estimate);
    f.Read("dotedView", dotedView);
    f.Read("colorOnTarget", colorOnTarget);
    f.Read("pulseView", pulseView);
}

}  // namespace lh

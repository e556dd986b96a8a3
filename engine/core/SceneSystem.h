#pragma once
// A per-scene service driven by the frame loop (the physics world, tweens, rendering).
// Systems are created on first use and destroyed after the scene's objects.
#include <cstdint>

namespace lh {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    // After the components' FixedUpdate of one fixed step.
    virtual void FixedStep(float /*dt*/) { _phases &= ~kFixedStepPhase; }
    // After Update and the routine pass.
    virtual void AfterUpdate() { _phases &= ~kAfterUpdatePhase; }
    // After LateUpdate: draw.
    virtual void Render() { _phases &= ~kRenderPhase; }

    static constexpr uint8_t kFixedStepPhase = 1, kAfterUpdatePhase = 2, kRenderPhase = 4;
    // The phases this system may override: one that runs the default above leaves, and the
    // engine calls it no more in that phase (as it does with the components' phases).
    uint8_t Phases() const { return _phases; }

private:
    uint8_t _phases = kFixedStepPhase | kAfterUpdatePhase | kRenderPhase;
};

}  // namespace lh

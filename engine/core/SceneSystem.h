#pragma once
// A per-scene service driven by the frame loop (the physics world, tweens, rendering).
// Systems are created on first use and destroyed after the scene's objects.
namespace lh {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    // After the components' FixedUpdate of one fixed step.
    virtual void FixedStep(float /*dt*/) {}
    // After Update and the routine pass.
    virtual void AfterUpdate() {}
    // After LateUpdate: draw.
    virtual void Render() {}
};

}  // namespace lh

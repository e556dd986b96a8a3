#pragma once
// Implemented by bound objects that run every frame after the others (the LateUpdate phase).
namespace lh {

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    // Called once per frame after every Tick.
    virtual void LateTick() = 0;
};

}  // namespace lh

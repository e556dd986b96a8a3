#pragma once
// Implemented by bound objects that run every frame (the scene's Update phase).
namespace lh {

class ITickable {
public:
    virtual ~ITickable() = default;
    // Called once per frame after the object was initialized.
    virtual void Tick() = 0;
};

}  // namespace lh

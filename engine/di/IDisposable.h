#pragma once
// Implemented by bound objects that release what they hold when their container goes away.
namespace lh {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Called once by the container's dispose pass (the scene unloading).
    virtual void Dispose() = 0;
};

}  // namespace lh

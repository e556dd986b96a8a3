#pragma once
// Implemented by bound objects that need a call once their container is wired.
namespace lh {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    // Called once by the container's initialize pass.
    virtual void Initialize() = 0;
};

}  // namespace lh

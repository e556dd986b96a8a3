#pragma once
// Base of everything a Ref<T> can point at: carries the liveness flag that handles share.
#include <memory>

namespace lh {

class Object {
public:
    Object() : _alive(std::make_shared<bool>(true)) {}
    virtual ~Object() { *_alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed, even while its memory still exists.
    // Read from the object itself, not from the shared flag, which handles outliving it read.
    bool IsAlive() const { return !_destroyed; }
    const std::shared_ptr<bool>& LifeToken() const { return _alive; }

protected:
    void MarkDestroyed() {
        _destroyed = true;
        *_alive = false;
    }

private:
    std::shared_ptr<bool> _alive;
    bool _destroyed = false;
};

}  // namespace lh

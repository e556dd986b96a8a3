#pragma once
// Weak handle to a game object or component: reads empty once its target is destroyed.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace lh {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            _alive = static_cast<const Object*>(target)->LifeToken();
            _ptr = target;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or nullptr once it was destroyed.
    T* Get() const { return _alive && *_alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        _alive.reset();
        _ptr = nullptr;
    }

private:
    std::shared_ptr<bool> _alive;
    T* _ptr = nullptr;
};

}  // namespace lh

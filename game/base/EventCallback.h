#pragma once
// A bus callback bound to one target object and one of its member functions. Two callbacks
// are equal when target and member are the same, so a callback made afresh for the same
// pair finds the one subscribed earlier.
#include <any>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace lh {

class EventCallback {
public:
    // No target: never called, equal only to another empty callback.
    EventCallback() = default;

    template <class T>
    EventCallback(T* target, void (T::*method)(const std::any&)) : _target(target), _invoke(&Invoke<T>) {
        static_assert(sizeof(method) <= sizeof(MethodKey));
        std::memcpy(_method.data(), &method, sizeof(method));
        // A scene object that was destroyed reads as absent, so it is never called.
        if constexpr (std::is_base_of_v<Object, T>)
            if (target) _alive = static_cast<const Object*>(target)->LifeToken();
    }

    // A target is set and, for scene objects, still alive.
    bool IsPresent() const { return _target && (!_alive || *_alive); }
    void operator()(const std::any& arg) const { _invoke(_target, _method, arg); }
    bool operator==(const EventCallback& o) const { return _target == o._target && _method == o._method; }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    using Invoker = void (*)(void* target, const MethodKey& method, const std::any& arg);

    template <class T>
    static void Invoke(void* target, const MethodKey& key, const std::any& arg) {
        void (T::*method)(const std::any&);
        std::memcpy(&method, key.data(), sizeof(method));
        (static_cast<T*>(target)->*method)(arg);
    }

    void* _target = nullptr;
    MethodKey _method{};
    Invoker _invoke = nullptr;
    std::shared_ptr<bool> _alive;
};

}  // namespace lh

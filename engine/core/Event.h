#pragma once
// Multicast notification with add and remove; raising is re-entrant (handlers may add,
// remove or raise again: each raise walks the list as it was when the raise began).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace lh {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    // Adds a handler; the returned id removes it.
    Id Add(Handler handler) { return Insert(nullptr, {}, std::move(handler)); }

    // Adds a member function of an object; the pair (object, function) removes it again.
    template <class T>
    Id Add(T* target, void (T::*method)(Args...)) {
        return Insert(target, KeyOf(method), [target, method](Args... a) { (target->*method)(a...); });
    }

    void Remove(Id id) {
        Mutate([&](std::vector<Slot>& v) { std::erase_if(v, [&](const Slot& s) { return s.id == id; }); });
    }

    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        MethodKey key = KeyOf(method);
        Mutate([&](std::vector<Slot>& v) {
            auto it = std::find_if(v.begin(), v.end(),
                                   [&](const Slot& s) { return s.target == target && s.method == key; });
            if (it != v.end()) v.erase(it);
        });
    }

    // Removes every handler bound to this object.
    void RemoveTarget(const void* target) {
        Mutate([&](std::vector<Slot>& v) { std::erase_if(v, [&](const Slot& s) { return s.target == target; }); });
    }

    void Clear() { _slots.reset(); }
    size_t Count() const { return _slots ? _slots->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void operator()(Args... args) const {
        std::shared_ptr<const std::vector<Slot>> snapshot = _slots;
        if (!snapshot) return;
        for (const Slot& s : *snapshot) s.handler(args...);
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Slot {
        Id id;
        const void* target;
        MethodKey method;
        Handler handler;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Id Insert(const void* target, MethodKey key, Handler handler) {
        Id id = ++_nextId;
        Mutate([&](std::vector<Slot>& v) { v.push_back({id, target, key, std::move(handler)}); });
        return id;
    }

    // Copy-on-write keeps raises that are under way on their own snapshot.
    template <class F>
    void Mutate(F&& change) {
        auto copy = _slots ? std::make_shared<std::vector<Slot>>(*_slots) : std::make_shared<std::vector<Slot>>();
        change(*copy);
        _slots = std::move(copy);
    }

    std::shared_ptr<const std::vector<Slot>> _slots;
    Id _nextId = 0;
};

}  // namespace lh

#pragma once
// Dependency-injection container: objects bound by type, created on demand, with initialize,
// tick and dispose passes. Containers chain to a parent (application-wide -> scene): a lookup
// that misses here asks the parent, a binding here shadows the parent's.
//
//   c.BindSingle<SceneLoader>().As<ISceneLoader>();
//   c.BindSingle<LobbyController>([](DiContainer& c) {
//       return std::make_shared<LobbyController>(c.Resolve<ISceneLoader>(), c.Resolve<LobbyUI>());
//   });
//   c.BindInstance(lobbyUI);
//
// Every bound object whose type implements IInitializable, ITickable, ILateTickable or
// IDisposable takes part in the matching pass, however it was bound.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"

namespace lh {

class DiContainer;
// Fills a container with bindings (an application-wide or a scene installer).
using Installer = std::function<void(DiContainer&)>;

class DiContainer {
public:
    template <class T>
    class Binder;

    // The parent, when given, must outlive this container.
    explicit DiContainer(DiContainer* parent = nullptr) : _parent(parent) {}
    // Disposes what was initialized, then frees the created objects newest first.
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return _parent; }

    // Binds an object owned elsewhere as I (by default its own type). An engine Object
    // reads as absent once destroyed.
    template <class I = void, class T>
    Binder<T> BindInstance(T* instance);
    // Binds a shared object as I (by default its own type); the container keeps a share.
    template <class I = void, class T>
    Binder<T> BindInstance(std::shared_ptr<T> instance);
    // One default-constructed T, created on first resolve or by InitializeAll.
    template <class T>
    Binder<T> BindSingle();
    // One T made by factory(container) -> std::shared_ptr<T>; the factory resolves T's
    // dependencies from the container it is given (this one, falling through to the parents).
    template <class T, class F>
    Binder<T> BindSingle(F factory);

    // The bound object; logs "DI: no binding for <type>" and returns null when there is none.
    template <class T>
    T* Resolve() {
        return static_cast<T*>(Find(typeid(T), true));
    }
    // The bound object, or null without a message.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(typeid(T), false));
    }

    // Creates every single, then calls Initialize in binding order, lower execution order
    // first. Bindings added later are initialized by the next call.
    void InitializeAll();
    // Tick / LateTick of the initialized objects, in initialize order.
    void Tick();
    void LateTick();
    // Dispose in reverse initialize order, once; afterwards the passes do nothing.
    void DisposeAll();

private:
    struct Lifecycle {
        IInitializable* (*initializable)(void*) = nullptr;
        ITickable* (*tickable)(void*) = nullptr;
        ILateTickable* (*lateTickable)(void*) = nullptr;
        IDisposable* (*disposable)(void*) = nullptr;
    };
    struct Binding {
        explicit Binding(std::type_index t) : type(t) {}
        std::type_index type;
        void* object = nullptr;
        std::shared_ptr<void> owned;
        // Liveness of a bound engine Object; empty for plain objects.
        std::shared_ptr<bool> alive;
        std::function<void*(DiContainer&, std::shared_ptr<void>&)> factory;
        Lifecycle lifecycle;
        int order = 0;
        bool creating = false;
        bool initialized = false;
    };
    struct Contract {
        size_t binding;
        void* (*cast)(void*);
    };
    static constexpr size_t kNoBinding = static_cast<size_t>(-1);

    template <class T>
    static Lifecycle LifecycleOf();
    template <class I, class T>
    static void* Cast(void* object) {
        return static_cast<I*>(static_cast<T*>(object));
    }
    template <class I, class T>
    Binder<T> Add(Binding binding);

    size_t AddBinding(Binding binding);
    // Logs a null instance and answers the binding index that binds nothing.
    size_t RejectNull(std::type_index type);
    void AddContract(std::type_index type, size_t binding, void* (*cast)(void*));
    void SetOrder(size_t binding, int order);
    void* Find(std::type_index type, bool logMissing);
    // The binding's object, created first when it is a single not made yet.
    void* Instance(size_t binding);
    bool IsLive(const Binding& b) const { return b.object && (!b.alive || *b.alive); }

    DiContainer* _parent;
    std::vector<Binding> _bindings;
    std::unordered_map<std::type_index, Contract> _contracts;
    std::vector<size_t> _created;
    std::vector<size_t> _initOrder;
    // The tickable and late-tickable ones among them, in the same order: the frame passes
    // visit only these.
    std::vector<size_t> _tickOrder, _lateTickOrder;
    bool _disposed = false;
};

// Refines the binding just made.
template <class T>
class DiContainer::Binder {
public:
    // Also answers lookups of I (a base of T) with the same object.
    template <class I>
    Binder& As() {
        static_assert(std::is_base_of_v<I, T>, "As<I>() needs I to be a base of the bound type");
        if (_binding != kNoBinding) _container.AddContract(typeid(I), _binding, &DiContainer::Cast<I, T>);
        return *this;
    }
    // Orders the initialize pass: lower first, equal orders keep binding order (default 0).
    Binder& WithExecutionOrder(int order) {
        if (_binding != kNoBinding) _container.SetOrder(_binding, order);
        return *this;
    }

private:
    friend class DiContainer;
    Binder(DiContainer& container, size_t binding) : _container(container), _binding(binding) {}
    DiContainer& _container;
    size_t _binding;
};

template <class T>
DiContainer::Lifecycle DiContainer::LifecycleOf() {
    Lifecycle l;
    if constexpr (std::is_base_of_v<IInitializable, T>)
        l.initializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
    if constexpr (std::is_base_of_v<ITickable, T>)
        l.tickable = [](void* p) -> ITickable* { return static_cast<T*>(p); };
    if constexpr (std::is_base_of_v<ILateTickable, T>)
        l.lateTickable = [](void* p) -> ILateTickable* { return static_cast<T*>(p); };
    if constexpr (std::is_base_of_v<IDisposable, T>)
        l.disposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
    return l;
}

template <class I, class T>
DiContainer::Binder<T> DiContainer::Add(Binding binding) {
    binding.lifecycle = LifecycleOf<T>();
    size_t index = AddBinding(std::move(binding));
    using As = std::conditional_t<std::is_void_v<I>, T, I>;
    static_assert(std::is_base_of_v<As, T>, "an instance is bound as its own type or a base of it");
    AddContract(typeid(As), index, &DiContainer::Cast<As, T>);
    return Binder<T>(*this, index);
}

template <class I, class T>
DiContainer::Binder<T> DiContainer::BindInstance(T* instance) {
    if (!instance) return Binder<T>(*this, RejectNull(typeid(T)));
    Binding b(typeid(T));
    b.object = instance;
    if constexpr (std::is_base_of_v<Object, T>) b.alive = static_cast<const Object*>(instance)->LifeToken();
    return Add<I, T>(std::move(b));
}

template <class I, class T>
DiContainer::Binder<T> DiContainer::BindInstance(std::shared_ptr<T> instance) {
    T* raw = instance.get();
    DiContainer::Binder<T> binder = BindInstance<I>(raw);
    if (raw) _bindings[binder._binding].owned = std::move(instance);
    return binder;
}

template <class T>
DiContainer::Binder<T> DiContainer::BindSingle() {
    static_assert(std::is_default_constructible_v<T>,
                  "BindSingle<T>() needs a default constructor; pass a factory");
    return BindSingle<T>([](DiContainer&) { return std::make_shared<T>(); });
}

template <class T, class F>
DiContainer::Binder<T> DiContainer::BindSingle(F factory) {
    Binding b(typeid(T));
    b.factory = [f = std::move(factory)](DiContainer& c, std::shared_ptr<void>& owned) -> void* {
        std::shared_ptr<T> object = f(c);
        owned = object;
        return object.get();
    };
    return Add<void, T>(std::move(b));
}

}  // namespace lh

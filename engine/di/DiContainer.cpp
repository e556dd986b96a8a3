/*
 * Stores bindings in a vector and refers to them by index, while a map leads from a bound type to
 * an index and a cast. Find walks from this container up through the parents and creates the
 * object if it is not made yet. InitializeAll creates and initializes in order and fills the lists
 * that Tick and LateTick walk; DisposeAll takes the same order backwards. Disposing frees nothing:
 * the container keeps its shares until it is destroyed.
 */
#include "engine/di/DiContainer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {
namespace {

std::string TypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

DiContainer::~DiContainer() {
    DisposeAll();
    // Singles may hold pointers to singles made before them: free the newest first.
    for (size_t k = _created.size(); k-- > 0;) _bindings[_created[k]].owned.reset();
    while (!_bindings.empty()) _bindings.pop_back();
}

size_t DiContainer::AddBinding(Binding binding) {
    _bindings.push_back(std::move(binding));
    return _bindings.size() - 1;
}

size_t DiContainer::RejectNull(std::type_index type) {
    Log::Error(Cat("DI: a null instance of ", TypeName(type), " was not bound"));
    return kNoBinding;
}

void DiContainer::AddContract(std::type_index type, size_t binding, void* (*cast)(void*)) {
    // An existing entry is kept by emplace. The refused binding stays in _bindings, so
    // InitializeAll still creates and initializes it.
    if (!_contracts.emplace(type, Contract{binding, cast}).second)
        Log::Error(
            Cat("DI: ", TypeName(type), " is already bound in this container; the first binding stays"));
}

void DiContainer::SetOrder(size_t binding, int order) {
    _bindings[binding].order = order;
}

void* DiContainer::Find(std::type_index type, bool logMissing) {
    for (DiContainer* c = this; c; c = c->_parent) {
        auto it = c->_contracts.find(type);
        if (it == c->_contracts.end()) continue;
        const Contract contract = it->second;
        const Binding& b = c->_bindings[contract.binding];
        // A destroyed object still shadows the parents: the search ends here with null.
        if (b.alive && !*b.alive) {
            if (logMissing) Log::Error(Cat("DI: the object bound as ", TypeName(type), " was destroyed"));
            return nullptr;
        }
        // Created by the container that holds the binding, so a parent's factory is given the
        // parent, not the container that was asked.
        void* object = c->Instance(contract.binding);
        return object ? contract.cast(object) : nullptr;
    }
    if (logMissing) Log::Error(Cat("DI: no binding for ", TypeName(type)));
    return nullptr;
}

void* DiContainer::Instance(size_t index) {
    Binding& b = _bindings[index];
    if (b.creating) {
        Log::Error(Cat("DI: circular dependency while creating ", TypeName(b.type)));
        return nullptr;
    }
    // A factory that has run and returned nothing also ends here with null; it is not tried again.
    if (b.object || !b.factory) return b.object;
    // The factory runs once; it may resolve (and so create) other singles meanwhile.
    auto factory = std::move(b.factory);
    b.factory = nullptr;
    b.creating = true;
    std::shared_ptr<void> owned;
    void* object = factory(*this, owned);
    // Looked up again by index, because the factory may have added bindings, which can move the
    // vector's elements and leave b dangling.
    Binding& made = _bindings[index];
    made.creating = false;
    if (!object) {
        Log::Error(Cat("DI: the factory for ", TypeName(made.type), " returned nothing"));
        return nullptr;
    }
    made.object = object;
    made.owned = std::move(owned);
    // Recorded only after the factory returned, so singles created while it ran stand earlier in
    // the list and are freed later.
    _created.push_back(index);
    return object;
}

void DiContainer::InitializeAll() {
    if (_disposed) return;
    // Every object exists before the first Initialize, so each may use any other.
    for (size_t i = 0; i < _bindings.size(); ++i) Instance(i);
    std::vector<size_t> pending;
    for (size_t i = 0; i < _bindings.size(); ++i)
        if (!_bindings[i].initialized) pending.push_back(i);
    // Orders 0, -5, 0 at indexes 0, 1, 2 give the sequence 1, 0, 2.
    std::stable_sort(pending.begin(), pending.end(),
                     [this](size_t a, size_t b) { return _bindings[a].order < _bindings[b].order; });
    for (size_t i : pending) {
        _bindings[i].initialized = true;
        _initOrder.push_back(i);
        const Binding& b = _bindings[i];
        if (b.lifecycle.tickable) _tickOrder.push_back(i);
        if (b.lifecycle.lateTickable) _lateTickOrder.push_back(i);
        if (b.lifecycle.initializable && IsLive(b)) b.lifecycle.initializable(b.object)->Initialize();
    }
}

void DiContainer::Tick() {
    if (_disposed) return;
    // Taken before the loop, so an object initialized during this pass first ticks in the next
    // one. The _disposed check ends the pass when a Tick disposes the container.
    const size_t count = _tickOrder.size();
    for (size_t k = 0; k < count && !_disposed; ++k) {
        const Binding& b = _bindings[_tickOrder[k]];
        if (IsLive(b)) b.lifecycle.tickable(b.object)->Tick();
    }
}

void DiContainer::LateTick() {
    if (_disposed) return;
    const size_t count = _lateTickOrder.size();
    for (size_t k = 0; k < count && !_disposed; ++k) {
        const Binding& b = _bindings[_lateTickOrder[k]];
        if (IsLive(b)) b.lifecycle.lateTickable(b.object)->LateTick();
    }
}

void DiContainer::DisposeAll() {
    if (_disposed) return;
    // Set first, so a Dispose that calls back into DisposeAll or a tick pass finds nothing to do.
    _disposed = true;
    for (size_t k = _initOrder.size(); k-- > 0;) {
        const Binding& b = _bindings[_initOrder[k]];
        if (b.lifecycle.disposable && IsLive(b)) b.lifecycle.disposable(b.object)->Dispose();
    }
}

}  // namespace lh

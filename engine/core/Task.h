#pragma once
// The result of an asynchronous step (a level load, a picture capture) that completes later
// on the main thread. A TaskCompletion sets it; routines can co_await the Task.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace lh {

template <class T>
class TaskCompletion;

template <class T = void>
class Task {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    Task() = default;
    bool Valid() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->value.has_value(); }
    // Only meaningful once IsDone().
    const Value& Result() const { return *_state->value; }
    // Calls back on completion (at once when already done).
    void Then(std::function<void(const Value&)> callback) const {
        if (!_state) return;
        if (IsDone()) callback(*_state->value);
        else _state->callbacks.push_back(std::move(callback));
    }
    // A task that is already complete.
    static Task FromResult(Value value = {}) {
        TaskCompletion<T> c;
        c.SetResult(std::move(value));
        return c.GetTask();
    }

private:
    friend class TaskCompletion<T>;
    struct State {
        std::optional<Value> value;
        std::vector<std::function<void(const Value&)>> callbacks;
    };
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::shared_ptr<State> _state;
};

template <class T = void>
class TaskCompletion {
public:
    using Value = typename Task<T>::Value;
    TaskCompletion() : _state(std::make_shared<typename Task<T>::State>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->value.has_value(); }
    // Completes the task once; later calls are ignored.
    void SetResult(Value value = {}) {
        if (_state->value) return;
        _state->value = std::move(value);
        auto callbacks = std::move(_state->callbacks);
        for (auto& cb : callbacks) cb(*_state->value);
    }

private:
    std::shared_ptr<typename Task<T>::State> _state;
};

}  // namespace lh

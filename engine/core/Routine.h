#pragma once
// Routines: C++20 coroutines that run across frames on the main thread.
//
//   Routine Blink(SpriteRenderer* s) {
//       for (int i = 0; i < 3; ++i) { s->SetEnabled(!s->Enabled()); co_await WaitSeconds{0.2f}; }
//   }
//   StartRoutine(Blink(sprite));
//
// A routine may co_await NextFrame, WaitSeconds (game time), WaitRealSeconds, WaitUntil,
// WaitEndOfFrame, a RoutineHandle, another Routine (started and waited for) or a Task<T>.
// Pass state as parameters: a capturing lambda coroutine called as a temporary dangles.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Task.h"

namespace lh {

class Component;
class RoutineScheduler;
struct WaitUntil;

// Shared between a running routine and its handles.
struct RoutineState {
    bool finished = false;
    bool stopRequested = false;
};

// Watches a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool IsRunning() const { return _state && !_state->finished; }
    const std::shared_ptr<RoutineState>& State() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class A>
            requires requires(A a) { a.await_ready(); }
        A&& await_transform(A&& awaitable) {
            return std::forward<A>(awaitable);
        }
        WaitUntil await_transform(RoutineHandle handle);
        WaitUntil await_transform(Routine routine);
        template <class T>
        auto await_transform(Task<T> task);
    };

    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h) _h.destroy();
    }
    // Hands the coroutine over to a scheduler.
    Handle Release() { return std::exchange(_h, {}); }

private:
    explicit Routine(Handle h) : _h(h) {}
    Handle _h;
};

// Shared by the awaitables: records the wait and suspends.
struct RoutineAwaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrame : RoutineAwaitBase {
    void await_suspend(Routine::Handle h) const;
};
// Waits game seconds; does not advance while the time scale is 0.
struct WaitSeconds : RoutineAwaitBase {
    float seconds = 0;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct WaitRealSeconds : RoutineAwaitBase {
    float seconds = 0;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
// Resumes in the first routine pass where the condition holds (checked every frame).
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};
// Resumes after the frame was rendered.
struct WaitEndOfFrame : RoutineAwaitBase {
    void await_suspend(Routine::Handle h) const;
};

inline WaitUntil Routine::promise_type::await_transform(RoutineHandle handle) {
    auto state = handle.State();
    return WaitUntil([state] { return !state || state->finished; });
}

template <class T>
auto Routine::promise_type::await_transform(Task<T> task) {
    struct Awaiter {
        Task<T> task;
        bool await_ready() const { return task.IsDone(); }
        void await_suspend(Routine::Handle h) const {
            WaitUntil([t = task] { return t.IsDone(); }).await_suspend(h);
        }
        typename Task<T>::Value await_resume() const { return task.Result(); }
    };
    return Awaiter{std::move(task)};
}

}  // namespace lh

/*
 * Suspends and resumes routines. An awaitable's await_suspend stores what to wait for in the
 * coroutine's promise; Tick tests that wait with Ready and resumes the routine when it is over.
 * Finishing or stopping a routine only marks its shared state, and Sweep destroys the marked
 * frames later, when _depth is 0 and no routine is on the call stack. Start sets the promise's
 * scheduler before the first resume, because the timed waits read the clock through it.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace lh {

// The exception ends here: the coroutine goes on to its final suspend, Resume sees it done and
// marks it finished, so a routine waiting for it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(Cat("A routine stopped on an exception: ", e.what()));
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

WaitUntil Routine::promise_type::await_transform(Routine routine) {
    // The inner routine runs to its first wait inside this call and shares the owner, so StopAll
    // ends both. If it finishes at once, the returned wait is already ready and the outer one does
    // not suspend.
    RoutineHandle h = scheduler->Start(std::move(routine), owner);
    return await_transform(h);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    // Ready asks for a later frame than the one stored: a wait begun in frame 10 is over in frame
    // 11, however many passes frame 10 has.
    h.promise().wait = {RoutineWait::Kind::NextFrame, 0, h.promise().scheduler->time().FrameCount(), {}};
}
void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = {
        RoutineWait::Kind::GameSeconds, h.promise().scheduler->time().GameTime() + seconds, 0, {}};
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::RealSeconds,
                        h.promise().scheduler->time().RealtimeSinceStartup() + seconds,
                        0,
                        {}};
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Until, 0, 0, condition};
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::EndOfFrame, 0, 0, {}};
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().scheduler = this;
    h.promise().owner = owner;
    auto state = std::make_shared<RoutineState>();
    _entries.push_back({h, state, owner});
    // A copy, because the routine may start others while it runs and the growing list would move
    // its entries.
    Entry e = _entries.back();
    Resume(e);
    if (_depth == 0) Sweep();
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!handle.State()) return;
    // Only a mark: a routine may be stopping itself, and its frame must last until it has
    // suspended.
    handle.State()->stopRequested = true;
    if (_depth == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    bool any = false;
    for (Entry& e : _entries)
        if (e.owner == owner) {
            e.state->stopRequested = true;
            any = true;
        }
    if (any && _depth == 0) Sweep();
}

void RoutineScheduler::Clear() {
    // Destroying frames may run destructors that start or stop routines: take the list first.
    std::vector<Entry> entries = std::move(_entries);
    _entries.clear();
    for (Entry& e : entries) {
        e.state->finished = true;
        e.handle.destroy();
    }
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    if (w.kind == RoutineWait::Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return _time.FrameCount() > w.frame;
        case RoutineWait::Kind::GameSeconds:
            return _time.GameTime() >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return _time.RealtimeSinceStartup() >= w.until;
        case RoutineWait::Kind::Until:
            return !w.condition || w.condition();
        case RoutineWait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineScheduler::Resume(Entry& e) {
    ++_depth;
    e.handle.resume();
    --_depth;
    if (e.handle.done()) e.state->finished = true;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    // Routines started during this pass already ran to their first wait: only visit the
    // entries that existed when the pass began.
    size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) {
        const Entry& waiting = _entries[i];
        if (waiting.state->finished || waiting.state->stopRequested || !Ready(waiting, endOfFrame)) continue;
        // A copy: the routine may start others, which moves the list.
        Entry e = waiting;
        Resume(e);
    }
    if (_depth == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    // A kept list: a frame in which routines end allocates nothing once it has grown.
    std::vector<Entry>& ended = _ended;
    ended.clear();
    std::erase_if(_entries, [&](const Entry& e) {
        if (!e.state->finished && !e.state->stopRequested) return false;
        ended.push_back(e);
        return true;
    });
    for (Entry& e : ended) {
        // Stopped routines count as finished too, which releases any routine waiting on their
        // handle.
        e.state->finished = true;
        e.handle.destroy();
    }
    ended.clear();
}

int RoutineScheduler::Count() const {
    int n = 0;
    for (const Entry& e : _entries) n += !e.state->finished && !e.state->stopRequested;
    return n;
}

}  // namespace lh

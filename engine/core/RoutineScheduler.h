#pragma once
// Runs the routines of one scene: resumes each when what it waits for has happened.
#include <vector>

#include "engine/core/Routine.h"

namespace lh {

class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait. The owner may be null (scene-level routines).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // Ends every routine at once (scene unload).
    void Clear();

    // Resumes routines whose wait is over; endOfFrame selects the WaitEndOfFrame pass.
    void Tick(bool endOfFrame);
    int Count() const;
    const Time& time() const { return _time; }

private:
    struct Entry {
        Routine::Handle handle;
        std::shared_ptr<RoutineState> state;
        Component* owner;
    };
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Resume(Entry& e);
    void Sweep();

    const Time& _time;
    std::vector<Entry> _entries;
    std::vector<Entry> _ended;
    int _depth = 0;
};

}  // namespace lh

/*
 * Holds tweens and callbacks sorted by start time and plays them from a single time value.
 * Building calls pass CanChange and end in Place or move the end of the timeline; Render then
 * seeks each child to its own local time and fires the callbacks passed since the last forward
 * render.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace lh {

// The base gets length 0 because Duration computes the real one from the items. Linear easing
// keeps the timeline even, leaving easing to the children.
SequenceCore::SequenceCore(const Object* target) : TweenCore(target, 0) {
    ease = Ease::Linear;
}

bool SequenceCore::CanChange() {
    if (!Started() && elapsed == 0) return true;
    Log::Error("Tween: a sequence cannot change once it has started");
    return false;
}

void SequenceCore::Place(Item item) {
    // upper_bound finds the spot after items with an equal start, which keeps them in the order
    // they were placed.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](float t, const Item& i) { return t < i.start; });
    _items.insert(at, std::move(item));
}

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) return;
    if (!tween || !tween->IsActive()) {
        Log::Error("Tween: an inactive tween cannot join a sequence");
        return;
    }
    if (tween.get() == this || tween->parent) {
        Log::Error("Tween: a tween can be placed in one sequence only, once");
        return;
    }
    if (tween->Started() || tween->elapsed > 0) {
        Log::Error("Tween: a tween that is already playing cannot join a sequence");
        return;
    }
    // Duration needs an end from each child, which an endless tween cannot give.
    if (tween->loops < 0) {
        Log::Warning("Tween: an endless tween placed in a sequence plays one loop");
        tween->loops = 1;
    }
    // Marks the tween as taken, so a second Insert, here or in another sequence, is refused.
    tween->parent = this;
    _lastStart = std::max(at, 0.0f);
    Place({_lastStart, tween, nullptr});
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (!CanChange() || !callback) return;
    Place({std::max(at, 0.0f), nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(float seconds) {
    if (!CanChange()) return;
    // After a tween of 0.3 seconds, an interval of 0.2 puts the end at 0.5, where the next Append
    // starts.
    _intervalEnd = Duration() + std::max(seconds, 0.0f);
}

// The latest end counts, not the sum: tweens at 0 lasting 0.3 and 0.5 give 0.5.
float SequenceCore::Duration() const {
    float end = _intervalEnd;
    for (const Item& i : _items) end = std::max(end, i.start + (i.tween ? i.tween->TotalDuration() : 0));
    return end;
}

int SequenceCore::KillTarget(const Object* target, bool complete) {
    // A hit on the sequence itself ends the search; otherwise its children are tried one by one.
    if (int killed = TweenCore::KillTarget(target, complete)) return killed;
    if (Killed()) return 0;
    int killed = 0;
    for (const Item& i : _items)
        if (i.tween) killed += i.tween->KillTarget(target, complete);
    return killed;
}

void SequenceCore::Render(float at, bool mirrored) {
    const bool backwards = at < _lastAt;
    _lastAt = at;
    // Later tweens are applied last going forwards and first going backwards, so the earliest
    // one wins where several animate the same value before their start.
    const size_t n = _items.size();
    for (size_t k = 0; k < n; ++k) {
        const Item& item = _items[backwards ? n - 1 - k : k];
        // The local time is negative for a child whose start has not been reached.
        if (item.tween) item.tween->Seek(at - item.start);
        // Seeking a child can end up killing this sequence, so that is checked after every step.
        if (Killed()) return;
    }
    // A mirrored pass fires no callbacks and leaves _cursor alone.
    if (mirrored) return;
    for (size_t k = 0; k < n; ++k) {
        const Item& item = _items[k];
        // Fires for starts in (_cursor, at]: going from 0.4 to 0.6 fires one at 0.5, once. _cursor
        // begins each loop at -1, so a callback at 0 fires too.
        if (item.callback && item.start > _cursor && item.start <= at) {
            // Runs a copy, so the running function does not depend on the item staying in place.
            auto callback = item.callback;
            callback();
            if (Killed()) return;
        }
    }
    // Moves back on a rewind as well, so callbacks passed again fire again.
    _cursor = at;
}

}  // namespace lh

#pragma once
// The timeline behind a Sequence handle: child tweens and callbacks at start times, sought
// together. Internal to the tween module.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace lh {

class SequenceCore : public TweenCore {
public:
    explicit SequenceCore(const Object* target);

    // Places a tween at a time; refuses (and logs) one that cannot be driven from here.
    void Insert(float at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(float at, std::function<void()> callback);
    void AppendInterval(float seconds);
    // Start time of the tween placed last (where Join puts the next one).
    float LastStart() const { return _lastStart; }

    float Duration() const override;
    int KillTarget(const Object* target, bool complete) override;

protected:
    void Render(float at, bool mirrored) override;
    void OnLoopChange() override { _cursor = -1; }

private:
    struct Item {
        float start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    // Takes an item if the sequence has not started yet.
    bool CanChange();
    void Place(Item item);

    // Ordered by start time; equal times keep the order they were placed in.
    std::vector<Item> _items;
    float _intervalEnd = 0;
    float _lastStart = 0;
    // Last rendered time, and how far forward playback has called back this loop.
    float _lastAt = -1;
    float _cursor = -1;
};

}  // namespace lh

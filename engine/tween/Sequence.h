#pragma once
// Tweens and callbacks laid out on one timeline, played as a single tween (reveal
// animations). Build it right after TweenSystem::CreateSequence, before it starts playing;
// tweens placed in it are driven by it and must not have started on their own.
//
//   Sequence s = tweens.CreateSequence();
//   s.Append(TweenScale(panel, 1, 0.3f)).Join(fade).AppendInterval(0.2f).AppendCallback(showButtons);
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace lh {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;

    // Starts the tween when everything placed so far has ended.
    Sequence& Append(const Tween& tween);
    // Starts the tween together with the one appended or inserted last.
    Sequence& Join(const Tween& tween);
    // Starts the tween this many seconds after the sequence start.
    Sequence& Insert(float at, const Tween& tween);
    // Leaves a gap before whatever is appended next.
    Sequence& AppendInterval(float seconds);
    // Calls back when playback reaches the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    // Calls back when playback passes this time (each loop, while playing forwards).
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenSystem;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);
    std::shared_ptr<SequenceCore> Core() const;
};

}  // namespace lh

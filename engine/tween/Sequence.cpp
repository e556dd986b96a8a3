/*
 * Forwards the building calls of a Sequence handle to its SequenceCore, working out the start time
 * where the caller gives none. When Core returns null a call does nothing, and it still returns
 * the handle, so chains keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace lh {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

std::shared_ptr<SequenceCore> Sequence::Core() const {
    // The cast relies on the constructor, which accepts nothing but a SequenceCore.
    return std::static_pointer_cast<SequenceCore>(Lock());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto c = Core()) c->Insert(c->Duration(), tween.Lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Intervals and callbacks do not move LastStart: after Append and AppendInterval, Join still
    // starts with the appended tween.
    if (auto c = Core()) c->Insert(c->LastStart(), tween.Lock());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto c = Core()) c->Insert(at, tween.Lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto c = Core()) c->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto c = Core()) c->InsertCallback(c->Duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto c = Core()) c->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace lh

/*
 * Steps an engine frame by frame, feeding input and callbacks before each frame. The other ways to
 * advance all go through Advance, so they share its order and its frame counter.
 */
#include "engine/testing/TestHarness.h"

#include <cmath>

namespace lh {

void TestHarness::Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine.input().BeginFrame();
        _script.Apply(_frame, _engine.input());
        for (auto& action : _everyFrame) action();
        for (auto& [frame, action] : _actions)
            if (frame == _frame) action();
        _engine.Frame(_frameTime);
        ++_frame;
    }
}

void TestHarness::AdvanceSeconds(float seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds at 1/60 gives 30 frames.
    Advance(static_cast<int>(std::lround(seconds / _frameTime)));
}

bool TestHarness::AdvanceUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Checked before each frame, so a condition that already holds runs none.
        if (condition()) return true;
        Advance();
    }
    return condition();
}

void TestHarness::At(int frame, std::function<void()> action) {
    _actions.emplace_back(frame, std::move(action));
}

}  // namespace lh

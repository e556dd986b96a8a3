/*
 * Keeps a list of events sorted by frame and replays one frame's share of it into an Input. Add
 * does the sorting, Drag writes a whole press, move and release through Add, and Apply finds its
 * frame by binary search, which relies on that order.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace lh {

void ScriptedInput::Add(const Event& e) {
    // Keep frame order but preserve insertion order inside a frame.
    auto it = std::upper_bound(_events.begin(), _events.end(), e.frame,
                               [](int f, const Event& x) { return f < x.frame; });
    _events.insert(it, e);
}

int ScriptedInput::Drag(int frame, const std::vector<Vec2>& points, int finger) {
    // Without points nothing is added, and the caller gets its own frame back.
    if (points.empty()) return frame;
    bool touch = finger >= 0;
    // A negative finger means the mouse, with button id 0. Three points from frame 10 give a press
    // at 10, moves at 11 and 12, and a release at 13, which is returned.
    Add({frame, touch ? Kind::TouchDown : Kind::MouseDown, points[0], touch ? finger : 0});
    for (size_t i = 1; i < points.size(); ++i)
        Add({frame + static_cast<int>(i), touch ? Kind::TouchMove : Kind::MouseMove, points[i],
             touch ? finger : 0});
    int up = frame + static_cast<int>(points.size());
    Add({up, touch ? Kind::TouchUp : Kind::MouseUp, points.back(), touch ? finger : 0});
    return up;
}

void ScriptedInput::Apply(int frame, Input& input) const {
    // Nothing is consumed, so applying the same frame twice feeds its events twice.
    auto it = std::lower_bound(_events.begin(), _events.end(), frame,
                               [](const Event& x, int f) { return x.frame < f; });
    for (; it != _events.end() && it->frame == frame; ++it) {
        const Event& e = *it;
        switch (e.kind) {
            case Kind::MouseMove: input.FeedMouseMove(e.position); break;
            case Kind::MouseDown:
                // The pointer is moved first so that the button change happens at the event's
                // position.
                input.FeedMouseMove(e.position);
                input.FeedMouseButton(e.id, true);
                break;
            case Kind::MouseUp:
                input.FeedMouseMove(e.position);
                input.FeedMouseButton(e.id, false);
                break;
            case Kind::TouchDown: input.FeedTouch(e.id, e.position, TouchPhase::Began); break;
            case Kind::TouchMove: input.FeedTouch(e.id, e.position, TouchPhase::Moved); break;
            case Kind::TouchUp: input.FeedTouch(e.id, e.position, TouchPhase::Ended); break;
            case Kind::KeyDown: input.FeedKey(e.key, true); break;
            case Kind::KeyUp: input.FeedKey(e.key, false); break;
        }
    }
}

// The list is sorted, so its last event has the highest frame. An empty list also gives 0.
int ScriptedInput::LastFrame() const { return _events.empty() ? 0 : _events.back().frame; }

}  // namespace lh

#pragma once
// A recorded or written list of input events, each at a frame number, fed into Input
// frame by frame. Headless runs and tests drive the game with it.
#include <vector>

#include "engine/input/Input.h"

namespace lh {

class ScriptedInput {
public:
    enum class Kind { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp };
    struct Event {
        int frame = 0;
        Kind kind = Kind::MouseMove;
        Vec2 position;
        int id = 0;  // mouse button or finger id
        Key key = Key::Unknown;
    };

    void Add(const Event& e);
    // A press at `from`, moves through the points one frame apart, release after the last.
    // Returns the frame of the release.
    int Drag(int frame, const std::vector<Vec2>& points, int finger = -1);
    // Feeds every event of this frame, in the order they were added.
    void Apply(int frame, Input& input) const;
    int LastFrame() const;
    bool Empty() const { return _events.empty(); }

private:
    std::vector<Event> _events;
};

}  // namespace lh

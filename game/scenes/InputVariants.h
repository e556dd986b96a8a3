#pragma once
// The ways a player's hand may differ from a scripted input: every stroke point a little off,
// or a press, release, lift or joystick pull a frame early or late. A solution that loses to one of them
// wins only by a precision no player has.
#include <string>
#include <vector>

#include "game/scenes/LevelRunOptions.h"

namespace lh {

struct InputVariant {
    std::string name;
    std::vector<LevelInputStep> steps;
};

class InputVariants {
public:
    // Every finger position moved by `distance` world units, once in each of `directions`
    // directions evenly around the circle (the first along +x).
    static std::vector<InputVariant> Nudged(const std::vector<LevelInputStep>& steps, float distance,
                                            int directions = 8);
    // Every finger down, lift, button press and release, joystick pull and release moved by
    // `frames` frames, each alone earlier and later, then all together: all earlier, all later,
    // every stroke, hold and pull longer (starts earlier, ends later) and shorter. A finger that lands later
    // lands where the drag has got to by then; one that lifts earlier drops the samples it no longer gives.
    static std::vector<InputVariant> Shifted(const std::vector<LevelInputStep>& steps, int frames);
};

}  // namespace lh

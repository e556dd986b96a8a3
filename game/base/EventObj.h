#pragma once
// One subscription of the event bus: an event name and the callback listed under it.
#include <string>

#include "game/base/EventCallback.h"

namespace lh {

struct EventObj {
    std::string name;
    EventCallback cbfn;
};

}  // namespace lh

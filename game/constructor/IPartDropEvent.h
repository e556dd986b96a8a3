#pragma once
// A drop source: raised when the player releases a held part.
#include "engine/core/Event.h"

namespace lh {

class IPartDropEvent {
public:
    virtual ~IPartDropEvent() = default;
    // Add / remove handlers of the release.
    virtual Event<>& OnPartDropped() = 0;
};

}  // namespace lh

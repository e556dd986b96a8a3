#pragma once
// A rewarded-ad service: one preloaded ad that the player chooses to watch for a reward.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace lh {

class IRewarded {
public:
    // Each receives the placement.
    using Callback = std::function<void(const std::string& placementId)>;

    virtual ~IRewarded() = default;

    virtual bool IsReady() const = 0;
    // Shows the ad: onSuccess once the reward was earned and the ad closed, onFailed when it was
    // not ready, failed or was closed early (either may be empty). Ignored while an ad shows.
    virtual void Show(const std::string& placementId, Callback onSuccess, Callback onFailed) = 0;
    // Raised whenever IsReady may have changed.
    Event<> OnReadyChanged;
};

}  // namespace lh

#pragma once
// An interstitial-ad service: one preloaded ad shown between two screens.
#include <functional>
#include <string>

namespace lh {

class IInterstitial {
public:
    // The placement an interstitial shown without one is reported under.
    static constexpr const char* DefaultPlacement = "Default";

    virtual ~IInterstitial() = default;

    virtual bool IsReady() const = 0;
    // Shows the ad (placement empty: "Default"); onClosed (may be empty) runs when it closes or
    // fails, or at once when none is ready. Ignored while an ad shows, onClosed included.
    virtual void Show(std::function<void()> onClosed, const std::string& placement = {}) = 0;
};

}  // namespace lh

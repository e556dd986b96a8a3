#pragma once
// The ad network as the game sees it: start-up, the request configuration, and loading
// rewarded and interstitial ads for an ad unit. Callbacks arrive on the main thread, never
// inside the call that asked for them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/AdsSettings.h"

namespace lh {

class IFullScreenAd;

// The configuration every later ad request carries; an empty value is left unset.
struct AdRequestConfiguration {
    std::optional<bool> tagForChildDirectedTreatment;
    std::optional<bool> tagForUnderAgeOfConsent;
    std::optional<ContentRating> maxAdContentRating;
};

class IAdsSdk {
public:
    // The loaded ad, or null with the error's message.
    using LoadCallback = std::function<void(std::shared_ptr<IFullScreenAd> ad, const std::string& error)>;
    enum class AdKind { Rewarded, Interstitial };

    virtual ~IAdsSdk() = default;

    // Start-up with its completion (false: no status came back).
    virtual void Initialize(std::function<void(bool hasStatus)> onComplete) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Load(AdKind kind, const std::string& adUnitId, LoadCallback onLoaded) = 0;
};

}  // namespace lh

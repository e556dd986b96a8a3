#pragma once
// The user-consent service as the game sees it: the consent information update, whether ads
// may be requested, the consent form where it is required, and the privacy options form.
// Completions arrive on the main thread, with an error's message or none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/AdsSettings.h"

namespace lh {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    // Debug builds only.
    ConsentDebugGeography debugGeography = ConsentDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

class IConsentSdk {
public:
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsentSdk() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          Completion onUpdated) = 0;
    // True when the user's answer (or the region) allows ad requests.
    virtual bool CanRequestAds() const = 0;
    // Shows the consent form when the user has to answer; dismissed at once otherwise.
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
    // Forgets the stored answer (the next start asks again).
    virtual void Reset() = 0;
};

}  // namespace lh

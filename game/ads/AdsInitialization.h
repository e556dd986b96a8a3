#pragma once
// The consent flow and the ad network's start-up. Initialize asks the consent service for an
// update, shows the consent form where the user has to answer, and starts the ad network once
// ads may be requested (at once when an earlier run already has the answer). The network starts
// at most once per run.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/IInitializable.h"

namespace lh {

class IAdsSdk;
class IConsentSdk;
struct AdsSettings;

class AdsInitialization : public IInitializable {
public:
    // All three must outlive the service; debugBuild turns the consent debug settings on.
    AdsInitialization(IAdsSdk& ads, IConsentSdk& consent, const AdsSettings& settings, bool debugBuild);

    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }
    bool IsPrivacyOptionsRequired() const;
    // Shows the privacy options form; onClosed (may be empty) runs when it is dismissed.
    void ShowPrivacyOptionsForm(std::function<void()> onClosed);
    // Forgets the stored consent answer (the developer panel); the next start asks again.
    void ResetConsent();

    // The ad network has started.
    Event<> OnInitialized;
    // After every consent information update, consent form and privacy options dismissal.
    Event<> OnConsentUpdated;

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void InitializeMobileAds();

    IAdsSdk& _ads;
    IConsentSdk& _consent;
    const AdsSettings& _settings;
    bool _debugBuild;
    bool _isInitialized = false;
    bool _isInitializing = false;
};

}  // namespace lh

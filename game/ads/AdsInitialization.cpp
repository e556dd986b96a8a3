/*
 * Runs consent and ad start-up as a chain of callbacks. Initialize sets the request tags and asks
 * for a consent update, whose result leads to the form or, on an error, straight to the check
 * whether ads may be requested. Several of these paths end in InitializeMobileAds, where the two
 * flags let one start through. OnInitialized then releases whoever waits for the network, such as
 * an ad slot.
 */
#include "game/ads/AdsInitialization.h"

#include "engine/core/Log.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/IAdsSdk.h"
#include "game/ads/IConsentSdk.h"

namespace lh {
namespace {

// Keeps three states apart: Unspecified leaves the tag unset, No gives false and Yes gives true.
std::optional<bool> Tag(AudienceTag tag) {
    if (tag == AudienceTag::Unspecified) return std::nullopt;
    return tag == AudienceTag::Yes;
}

}  // namespace

AdsInitialization::AdsInitialization(IAdsSdk& ads, IConsentSdk& consent, const AdsSettings& settings,
                                     bool debugBuild)
    : _ads(ads), _consent(consent), _settings(settings), _debugBuild(debugBuild) {}

// Both services deliver their callbacks on the main thread and nothing here pauses the app, so
// start-up begins with the request configuration.
void AdsInitialization::Initialize() {
    AdRequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = Tag(_settings._childDirected);
    configuration.tagForUnderAgeOfConsent = Tag(_settings._underAgeOfConsent);
    if (_settings._maxAdContentRating != ContentRating::Unspecified)
        configuration.maxAdContentRating = _settings._maxAdContentRating;
    // Must precede the consent request, since the network may already start further down in this
    // method.
    _ads.SetRequestConfiguration(configuration);

    ConsentRequestParameters parameters;
    // Here Unspecified and No both become false, unlike in the request configuration above.
    parameters.tagForUnderAgeOfConsent = _settings._underAgeOfConsent == AudienceTag::Yes;
    if (_debugBuild) {
        parameters.debugGeography = _settings._consentDebugGeography;
        parameters.testDeviceHashedIds = _settings._consentTestDeviceHashedIds;
    }
    _consent.RequestConsentInfoUpdate(
        parameters, [this](const std::optional<std::string>& error) { OnConsentInfoUpdated(error); });
    // When this starts the network, the later calls from the consent callbacks return at the guard
    // in InitializeMobileAds.
    if (_consent.CanRequestAds()) InitializeMobileAds();
}

void AdsInitialization::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    OnConsentUpdated();
    if (error) {
        Log::Warning("Consent info update failed: " + *error);
        // A failed update shows no form, but ads still start if the consent service already allows
        // them.
        if (_consent.CanRequestAds()) InitializeMobileAds();
        return;
    }
    _consent.LoadAndShowConsentFormIfRequired([this](const std::optional<std::string>& formError) {
        if (formError) Log::Warning("Consent form error: " + *formError);
        OnConsentUpdated();
        if (_consent.CanRequestAds()) InitializeMobileAds();
    });
}

void AdsInitialization::InitializeMobileAds() {
    if (_isInitializing || _isInitialized) return;
    _isInitializing = true;
    _ads.Initialize([this](bool hasStatus) {
        _isInitializing = false;
        if (hasStatus)
            Log::Info("Mobile ads initialization complete");
        else
            Log::Error("Mobile ads initialization complete without a status");
        // Set before the event is raised, because a listener such as AdSlot::Load checks
        // IsInitialized and would otherwise return without loading. A missing status is logged but
        // still counts as started.
        _isInitialized = true;
        OnInitialized();
    });
}

bool AdsInitialization::IsPrivacyOptionsRequired() const {
    return _consent.IsPrivacyOptionsRequired();
}

void AdsInitialization::ShowPrivacyOptionsForm(std::function<void()> onClosed) {
    _consent.ShowPrivacyOptionsForm(
        [this, onClosed = std::move(onClosed)](const std::optional<std::string>& error) {
            if (error) Log::Warning("Privacy options form error: " + *error);
            OnConsentUpdated();
            if (_consent.CanRequestAds()) InitializeMobileAds();
            // Runs after an error too, so a caller waiting for the form to close is not left
            // hanging.
            if (onClosed) onClosed();
        });
}

void AdsInitialization::ResetConsent() {
    // The start-up flags stay as they are: a network already running is not stopped or started
    // again.
    _consent.Reset();
    OnConsentUpdated();
}

}  // namespace lh

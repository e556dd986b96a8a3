/*
 * Picks the ad unit id for a build and platform, and fills the settings from their asset. Test
 * mode is decided before the platform, so both platforms share one test id for each kind of ad.
 */
#include "game/ads/AdsSettings.h"

#include "engine/di/DiContainer.h"
#include "engine/resources/FieldReader.h"

namespace lh {

const std::string& AdsSettings::RewardedId(bool debugBuild, AdsPlatform platform) const {
    // A debug build on iOS, for example, gets _testRewardedId and never reaches the platform
    // choice.
    if (UseTestAds(debugBuild)) return _testRewardedId;
    return platform == AdsPlatform::IOS ? _iosRewardedId : _rewardedId;
}

const std::string& AdsSettings::InterstitialId(bool debugBuild, AdsPlatform platform) const {
    if (UseTestAds(debugBuild)) return _testInterstitialId;
    return platform == AdsPlatform::IOS ? _iosInterstitialId : _interstitialId;
}

void AdsSettings::InstallBindings(DiContainer& container) {
    container.BindInstance(this);
}

void ReadFields(const FieldReader& f, AdsSettings& s) {
    // These strings are the asset's keys and have to match its spelling; the member names can
    // change without touching the asset.
    f.Read("appId", s._appId);
    f.Read("rewardedId", s._rewardedId);
    f.Read("interstitialId", s._interstitialId);
    f.Read("iosRewardedId", s._iosRewardedId);
    f.Read("iosInterstitialId", s._iosInterstitialId);
    f.Read("testRewardedId", s._testRewardedId);
    f.Read("testInterstitialId", s._testInterstitialId);
    f.Read("interstitialPeriod", s._interstitialPeriod);
    f.Read("forceTestAds", s._forceTestAds);
    // The names on the left follow the asset's spelling, so "EEA" maps to Eea.
    f.Read("consentDebugGeography", s._consentDebugGeography,
           {{"Disabled", ConsentDebugGeography::Disabled},
            {"EEA", ConsentDebugGeography::Eea},
            {"NotEEA", ConsentDebugGeography::NotEea}});
    f.Read("consentTestDeviceHashedIds", s._consentTestDeviceHashedIds);
    // One list serves both audience tags, so they accept the same names. The array behind it lives
    // as long as this local, which covers both reads.
    const std::initializer_list<EnumName<AudienceTag>> tags = {
        {"Unspecified", AudienceTag::Unspecified}, {"No", AudienceTag::No}, {"Yes", AudienceTag::Yes}};
    f.Read("childDirected", s._childDirected, tags);
    f.Read("underAgeOfConsent", s._underAgeOfConsent, tags);
    // Numbers are accepted as well as names, so PG may also be stored as 2; changing the
    // enumerators' values would change the meaning of such assets.
    f.Read("maxAdContentRating", s._maxAdContentRating,
           {{"Unspecified", ContentRating::Unspecified},
            {"G", ContentRating::G},
            {"PG", ContentRating::PG},
            {"T", ContentRating::T},
            {"MA", ContentRating::MA}});
    f.Read("houseLoadSeconds", s._houseLoadSeconds);
    f.Read("houseRewardedSeconds", s._houseRewardedSeconds);
    f.Read("houseInterstitialSeconds", s._houseInterstitialSeconds);
    f.Read("houseFailLoads", s._houseFailLoads);
    f.Read("houseConsentRequired", s._houseConsentRequired);
    f.Read("promoStoreUrl", s._promoStoreUrl);
}

}  // namespace lh

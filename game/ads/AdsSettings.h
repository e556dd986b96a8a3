#pragma once
// The ad service's settings asset: the ad unit ids, the interstitial period, the audience and
// content tags of every ad request, the consent debug settings, and how the local house-ads
// network behaves (its load latency, countdowns and failure switch).
#include <string>
#include <string_view>
#include <vector>

namespace lh {

class DiContainer;
class FieldReader;

// Treatment of the audience of an ad request.
enum class AudienceTag { Unspecified = 0, No = 1, Yes = 2 };
// The highest content rating of the ads shown.
enum class ContentRating { Unspecified = 0, G = 1, PG = 2, T = 3, MA = 4 };
// The geography the consent service pretends in debug builds.
enum class ConsentDebugGeography { Disabled = 0, Eea = 1, NotEea = 2 };
// The platform whose pair of ad unit ids is used.
enum class AdsPlatform { Android, IOS };

struct AdsSettings {
    static constexpr std::string_view Path = "settings/AdsSettings";

    std::string _appId;
    // Android's (and this desktop build's) ad units, then iOS's.
    std::string _rewardedId;
    std::string _interstitialId;
    std::string _iosRewardedId;
    std::string _iosInterstitialId;
    // The ad network's published test units, used whenever UseTestAds.
    std::string _testRewardedId = "house-test-rewarded";
    std::string _testInterstitialId = "house-test-interstitial";
    // Minimum seconds of game time between two interstitials.
    float _interstitialPeriod = 300;
    bool _forceTestAds = false;
    // Debug builds only.
    ConsentDebugGeography _consentDebugGeography = ConsentDebugGeography::Disabled;
    std::vector<std::string> _consentTestDeviceHashedIds;
    AudienceTag _childDirected = AudienceTag::Unspecified;
    AudienceTag _underAgeOfConsent = AudienceTag::Unspecified;
    ContentRating _maxAdContentRating = ContentRating::Unspecified;

    // The house-ads network: seconds a load takes, on-screen countdowns of the two kinds, whether
    // every load fails (the switch for trying the failure paths), and whether this device is in a
    // region where the consent form is required.
    float _houseLoadSeconds = 0.8f;
    float _houseRewardedSeconds = 5;
    float _houseInterstitialSeconds = 3;
    bool _houseFailLoads = false;
    bool _houseConsentRequired = true;

    // The store page of the studio's other game, which the lobby's promotion opens.
    std::string _promoStoreUrl;

    bool UseTestAds(bool debugBuild) const { return _forceTestAds || debugBuild; }
    const std::string& RewardedId(bool debugBuild, AdsPlatform platform = AdsPlatform::Android) const;
    const std::string& InterstitialId(bool debugBuild, AdsPlatform platform = AdsPlatform::Android) const;
    const std::string& AppId() const { return _appId; }

    // Binds itself as the container's one AdsSettings.
    void InstallBindings(DiContainer& container);
};

// Reads the fields by their names without the leading underscore ("rewardedId", ...); the
// enumerations by name or number.
void ReadFields(const FieldReader& f, AdsSettings& s);

}  // namespace lh

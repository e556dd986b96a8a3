#pragma once
// The lobby's developer panel: shortcuts for testing (coins, all worlds, all levels, a rewarded
// or an interstitial ad, the consent answer forgotten, a short interstitial period for trying
// the level interstitials). F12 shows and hides its panel. The
// seven-day shortcuts come with that service.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/LevelsWorlds.h"

namespace lh {

class AdsInitialization;
struct AdsSettings;
class GameObject;
class IInterstitial;
class IRewarded;
class LevelsSettings;
class PlayerGameModel;
class Text;

class DebugController : public Component {
public:
    // Hands in the model (required) and the level settings (may be null); both must outlive the panel.
    void Construct(PlayerGameModel* playerGameModel, const LevelsSettings* levelsSettings);
    // Hands in the ad services and settings (each may be null); they must outlive the panel.
    void SetAds(IRewarded* rewarded, IInterstitial* interstitial, AdsInitialization* ads,
                AdsSettings* settings);
    // The panel F12 toggles and the text that reports each action.
    void SetParts(GameObject* panel, Text* message);

    // Sets the coins to 10000 and saves.
    void AddCoins();
    // Opens underwater and space and saves.
    void OpenAllWorlds();
    // OpenAllWorldLevels of simple, underwater and space.
    void OpenAllLevels();
    // Opens every listed level of the world, records its legacy levels as solved with 5 stars
    // (opening one level number more for each, after the listed ones) and saves.
    void OpenAllWorldLevels(LevelsWorlds world);

    // A rewarded ad with the placement "test", an interstitial, both without callbacks.
    void OpenRewarded();
    void OpenInterstitial();
    // Forgets the stored consent answer: the next start asks again.
    void ResetConsent();
    // Level scenes opened from now on in this run show interstitials after ShortAdPeriod seconds.
    void ShortenAdPeriod();
    static constexpr float ShortAdPeriod = 10;

    // What the last action did.
    const std::string& Message() const { return _message; }

protected:
    void Update() override;

private:
    void Report(std::string message);

    PlayerGameModel* _playerGameModel = nullptr;
    const LevelsSettings* _levelsSettings = nullptr;
    IRewarded* _rewarded = nullptr;
    IInterstitial* _interstitial = nullptr;
    AdsInitialization* _ads = nullptr;
    AdsSettings* _adsSettings = nullptr;
    Ref<GameObject> _panel;
    Ref<Text> _messageText;
    std::string _message;
};

}  // namespace lh

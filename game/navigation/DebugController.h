#pragma once
// The lobby's developer panel: shortcuts for testing (coins, all worlds, all levels, a rewarded
// or an interstitial ad, the consent answer forgotten, a short interstitial period for trying
// the level interstitials, the seven-day rewards' day moved). F12 shows and hides its panel.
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
class SevenDayRewardsController;
class Text;

class DebugController : public Component {
public:
    // Hands in the model (required) and the level settings (may be null); both must outlive the panel.
    void Construct(PlayerGameModel* playerGameModel, const LevelsSettings* levelsSettings);
    // Hands in the ad services and settings (each may be null); they must outlive the panel.
    void SetAds(IRewarded* rewarded, IInterstitial* interstitial, AdsInitialization* ads,
                AdsSettings* settings);
    // Hands in the seven-day rewards (may be null: their shortcuts do nothing).
    void SetSevenDay(SevenDayRewardsController* sevenDay) { _sevenDay = sevenDay; }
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

    // The seven-day rewards: the seventh card offered next, a day passed, everything forgotten.
    void SevenDayActivateDay7();
    void SevenDayNextDay();
    void SevenDayReset();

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
    SevenDayRewardsController* _sevenDay = nullptr;
    Ref<GameObject> _panel;
    Ref<Text> _messageText;
    std::string _message;
};

}  // namespace lh

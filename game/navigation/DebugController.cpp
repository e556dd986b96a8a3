/*
 * Gives the developer panel its actions, each working directly on the game's live models and
 * services. The collaborators arrive through separate setters and may be missing, so an action
 * returns early when the one it needs is null. Changes to the player model are followed by Save,
 * and the outcome goes through Report to the panel's text.
 */
#include "game/navigation/DebugController.h"

#include "game/rewards/SevenDayRewardsController.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/IInterstitial.h"
#include "game/ads/IRewarded.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/level/LevelsSettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/SolvedLevelModel.h"

namespace lh {

void DebugController::Construct(PlayerGameModel* playerGameModel, const LevelsSettings* levelsSettings) {
    LH_ASSERT(playerGameModel);
    _playerGameModel = playerGameModel;
    _levelsSettings = levelsSettings;
}

void DebugController::SetParts(GameObject* panel, Text* message) {
    _panel = panel;
    _messageText = message;
}

void DebugController::SetAds(IRewarded* rewarded, IInterstitial* interstitial, AdsInitialization* ads,
                             AdsSettings* settings) {
    _rewarded = rewarded;
    _interstitial = interstitial;
    _ads = ads;
    _adsSettings = settings;
}

void DebugController::Update() {
    // Flips the panel's own active flag, so one key both shows and hides it.
    if (GameObject* panel = _panel.Get(); panel && input().GetKeyDown(Key::F12))
        panel->SetActive(!panel->ActiveSelf());
}

// The message is kept even when there is no text to show it, so Message() still answers.
void DebugController::Report(std::string message) {
    _message = std::move(message);
    if (Text* text = _messageText.Get()) text->text = _message;
}

void DebugController::AddCoins() {
    if (!_playerGameModel) return;
    // Replaces the balance instead of adding to it, so a richer player ends up with 10000 too.
    _playerGameModel->Coins.SetValue(10000);
    _playerGameModel->Save();
    Report("Coins: 10000");
}

void DebugController::SevenDayActivateDay7() {
    if (!_sevenDay) return;
    // The index counts from 0, so 6 is the seventh day.
    _sevenDay->DebugActivateDay(6);
    Report("Seven days: day 7 next");
}

void DebugController::SevenDayNextDay() {
    if (!_sevenDay) return;
    _sevenDay->DebugNextDay();
    Report("Seven days: a day passed");
}

void DebugController::SevenDayReset() {
    if (!_sevenDay) return;
    _sevenDay->DebugReset();
    Report("Seven days: reset");
}

void DebugController::OpenRewarded() {
    if (!_rewarded) return;
    // Readiness is asked before Show, so the report tells the state at the moment of the request;
    // Show is called in either case.
    Report(_rewarded->IsReady() ? "Rewarded ad: test" : "Rewarded ad: not ready");
    _rewarded->Show("test", nullptr, nullptr);
}

void DebugController::OpenInterstitial() {
    if (!_interstitial) return;
    Report(_interstitial->IsReady() ? "Interstitial ad" : "Interstitial ad: not ready");
    _interstitial->Show(nullptr);
}

void DebugController::ResetConsent() {
    if (!_ads) return;
    _ads->ResetConsent();
    Report("Consent reset: asked at the next start");
}

void DebugController::ShortenAdPeriod() {
    if (!_adsSettings) return;
    // Writes into the shared settings object itself, so whoever reads the period from it later
    // gets the short one.
    _adsSettings->_interstitialPeriod = ShortAdPeriod;
    Report(Cat("Interstitial period: ", static_cast<int>(ShortAdPeriod), " s"));
}

void DebugController::OpenAllWorlds() {
    if (!_playerGameModel) return;
    // The simple world is not in this list, and a world the model does not have is skipped.
    for (LevelsWorlds world : {LevelsWorlds::underwater, LevelsWorlds::space})
        if (WorldGameModel* w = _playerGameModel->Worlds.GetWorld(world)) w->IsOpen.SetValue(true);
    _playerGameModel->Save();
    Report("All worlds open");
}

void DebugController::OpenAllLevels() {
    for (LevelsWorlds world : {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space})
        OpenAllWorldLevels(world);
    // Replaces the message that each world's run has just reported.
    Report("All levels open");
}

// Opens the listed levels first, then gives every legacy level a solved record and one further
// open number. If the highest listed level is 40 and the legacy range runs from 1 to 4, levels 1,
// 2 and 3 are recorded as solved and 41, 42 and 43 are opened.
void DebugController::OpenAllWorldLevels(LevelsWorlds world) {
    if (!_playerGameModel || !_levelsSettings) return;
    PlayerGameModel& model = *_playerGameModel;
    int last = 0;
    for (const GameLevelSettings& level : _levelsSettings->GetLevels(world)) {
        model.OpenedLevels.Add(level.LevelNumber, world);
        // Takes the highest number rather than the last one read, so the list needs no particular
        // order.
        last = std::max(last, level.LevelNumber);
    }
    const WorldLevels& legacy = _levelsSettings->GetWorldSettings(world);
    // OldLevelEnd is exclusive, and equal bounds mean there are no legacy levels.
    for (int number = legacy.OldLevelStart; number < legacy.OldLevelEnd; ++number) {
        model.SolvedLevels.AddLevel(SolvedLevelModel(world, number, 5, model.LevelCoins(world, 5)), 0);
        model.OpenedLevels.Add(++last, world);
    }
    model.Save();
    Report(Cat("Levels of ", AnalyticsEvents::WorldName(world), " open"));
}

}  // namespace lh

#pragma once
// The one static catalogue every part of the game reports through: it turns game moments into
// events of the analytics service and keeps what they need: the running level, the session,
// one-time first-time-user steps and milestones, and the player-progress dimension.
// Until services are attached (AnalyticsController does it) every call does nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsField.h"
#include "game/analytics/AnalyticsSdkTypes.h"
#include "game/base/LevelsWorlds.h"

namespace lh {

struct AnalyticsServices;

class AnalyticsEvents {
public:
    static constexpr std::string_view Coins = "coins";
    static constexpr std::string_view Stars = "stars";
    static constexpr std::string_view ItemLevel = "Level";
    static constexpr std::string_view ItemAds = "Ads";
    static constexpr std::string_view ItemWheel = "Wheel";
    static constexpr std::string_view ItemGift = "Gift";
    static constexpr std::string_view ItemDaily = "Daily";
    static constexpr std::string_view ItemHelp = "Help";
    static constexpr std::string_view ItemGarage = "Garage";
    static constexpr double SessionGapSeconds = 60.0;
    static constexpr std::string_view FirstLaunchKey = "ga_first_launch";
    static constexpr std::string_view FtueEnabledKey = "ga_ftue_enabled";
    static constexpr std::string_view OnceKeyPrefix = "ga_once_";
    static constexpr std::string_view SessionEndPlaceKey = "ga_session_end_place";
    static constexpr std::string_view SessionEndSecondsKey = "ga_session_end_seconds";

    static constexpr std::array<std::string_view, 2> Currencies = {Coins, Stars};
    static constexpr std::array<std::string_view, 7> ItemTypes = {ItemLevel, ItemAds,  ItemWheel, ItemGift,
                                                                  ItemDaily, ItemHelp, ItemGarage};
    static constexpr std::array<std::string_view, 6> ProgressBuckets = {
        "lvl_000", "lvl_001_003", "lvl_004_010", "lvl_011_020", "lvl_021_050", "lvl_051_plus"};
    static constexpr std::array<int, 5> ProgressBucketBounds = {0, 3, 10, 20, 50};

    // A first-time-user step: its number and name.
    struct FtueStep {
        int step;
        std::string_view name;
    };
    static constexpr std::array<FtueStep, 11> FtueSteps = {{{1, "FirstLaunch"},
                                                            {2, "Lobby"},
                                                            {3, "Level1_Start"},
                                                            {4, "FirstLine"},
                                                            {5, "Level1_Complete"},
                                                            {6, "Level2_Start"},
                                                            {7, "Level2_Complete"},
                                                            {8, "Level3_Complete"},
                                                            {9, "Level5_Complete"},
                                                            {10, "Level10_Complete"},
                                                            {11, "Level20_Complete"}}};

    // Binds the services of this run and starts its state afresh; the services must stay alive
    // until Detach. The sdk, the store and the engine are all required.
    static void Attach(const AnalyticsServices& services);
    // Forgets the services; later calls do nothing.
    static void Detach();
    // True between Attach and Detach.
    static bool IsAttached();
    // The ad network's short name reported with ad events.
    static std::string_view AdSdkName();

    // Starts the service once: registers currencies, item types and dimension values, switches
    // its reports on, then reports how the previous run ended if it ended in the background.
    static void Initialize();
    // First-run bookkeeping and the progress dimension; FTUE step 1.
    static void SetupPlayer(int solvedLevelsCount);
    // Sets the progress bucket of the solved-level count as custom dimension 01.
    static void SetProgress(int solvedLevelsCount);
    // "FTUE:{step:00}_{name}" once per install, on installs that started with no solved level.
    static void Ftue(int step, std::string_view name);
    // "Milestone:{name}" once per install, on the same installs.
    static void Milestone(std::string_view name);

    // A level starts running: progression start, FTUE steps of levels 1 and 2 of simple.
    static void LevelStart(LevelsWorlds world, int level);
    // A stroke became a line in the running level.
    static void LineDrawn();
    // The running level is won: progression complete with the stars, its seconds and frame rate.
    static void LevelComplete(int stars, int solvedLevelsCount);
    // The running level is left unfinished; reasons "Restart", "Exit".
    static void LevelFail(std::string_view reason);
    // The level took `seconds` of real time to build.
    static void LevelLoaded(LevelsWorlds world, int level, float seconds);
    // A win dialog button ("Next", "Home", "Replay"), reported once per win.
    static void WinDialogAction(std::string_view action);
    // A hint was used in the running level.
    static void HelpUsed();
    // A hint dialog action: "Click", "NoCoins" (price), "Declined", "BuyCoins" (price), "BuyAds".
    static void Help(std::string_view action);
    static void Help(std::string_view action, float value);

    // A scene was loaded; with a load pending, also its load time.
    static void ScreenOpened(std::string_view sceneName);
    // A scene load begins (the scene loader, a level restart).
    static void SceneLoadRequested();
    // The lobby opened: the start-up time, once per run.
    static void LobbyOpened();
    // "UI:{screen}:{button}".
    static void Click(std::string_view screen, std::string_view button);
    // The application goes to the background (true) or comes back; a stay of 60 s or more ends
    // the session.
    static void AppPause(bool isPaused);

    // Ad events of the ad services; placements are cleaned.
    static void RewardedShow(std::string_view placement);
    static void RewardedResult(std::string_view placement, bool isRewarded);
    // No rewarded ad was loaded (no fill).
    static void RewardedNotReady(std::string_view placement);
    static void RewardedFailedToShow(std::string_view placement);
    static void InterstitialShow(std::string_view placement);
    static void InterstitialFailedToShow(std::string_view placement);
    static void AdClicked(bool isRewarded, std::string_view placement);

    // Resources, sent only for amounts above 0; the item type is one of ItemTypes.
    static void CoinsSource(int amount, std::string_view itemType, std::string_view itemId);
    static void CoinsSink(int amount, std::string_view itemType, std::string_view itemId);
    static void StarsSource(int amount, std::string_view itemType, std::string_view itemId);

    // A design event of the catalogue, with or without a value.
    static void Design(std::string_view eventId);
    static void Design(std::string_view eventId, float value);

    // Free text as an event-id part: ASCII letters, digits and !()-._? kept, anything else an
    // underscore, at most 64 characters; empty gives "none".
    static std::string Clean(std::string_view value);
    // "FTUE:" + the step with at least two digits + "_" + Clean(name).
    static std::string FtueId(int step, std::string_view name);
    // "level_" + the level number with at least three digits.
    static std::string LevelId(int level);
    // The world's name as events and item ids use it ("simple").
    static std::string_view WorldName(LevelsWorlds world);

    // Ids and item ids of the catalogue that other parts send through Design and the resource
    // calls. Worlds by name; part types by their enumeration name.
    static std::string WorldsSelectId(LevelsWorlds world);
    static std::string WorldsLockedId(LevelsWorlds world);
    static std::string WorldsUnlockedId(LevelsWorlds world);
    static std::string WorldOfferShownId(LevelsWorlds world);
    static std::string WorldOfferPlayId(LevelsWorlds world);
    static std::string WheelSpinId(bool isByAds, std::string_view sectorType);
    static std::string GiftItemId(std::string_view partType, std::string_view itemName);
    // Stages: "Shown", "NoItem", "Done".
    static std::string TutorialGiftItemId(std::string_view stage, std::string_view partType);
    static std::string GiftShownId(std::string_view giftClassName);
    static std::string GiftClaimId(std::string_view giftClassName);
    static std::string DailyShownId(int day);
    static std::string DailyClaimId(int day);
    static constexpr std::string_view GarageBuyBlueprintId = "Garage:BuyBlueprint";
    static std::string GarageBuyItemId(std::string_view partType, std::string_view itemName);
    static constexpr std::string_view WinX2CoinsItem = "WinX2Coins";
    static std::string WheelPlusItem(int coins);
    static std::string WheelMultiplyItem(int factor);
    static std::string GiftFallbackItem(std::string_view partType);
    static constexpr std::string_view X2CoinsGiftItem = "X2CoinsGift";
    static constexpr std::string_view PlusCoinsGiftItem = "PlusCoinsGift";
    static std::string DailyDayItem(int day);
    static constexpr std::string_view BlueprintItem = "Blueprint";

private:
    // False when the event is to be dropped (the service did not start).
    static bool EnsureInitialized();
    static void AddMissing(std::vector<std::string>& list, std::string_view value);
    static bool MarkOnce(const std::string& eventId);
    static float SecondsSinceFirstLaunch();
    static int LevelSeconds();
    static AnalyticsFields LevelFields(int seconds);
    static std::string LevelEventId(std::string_view action, std::string_view prefix);
    static void LevelFps();
    static void ReportPreviousSessionEnd();
    static std::string SessionPlace();
    static void Ad(AdAction action, AdType type, std::string_view placement);
    static void AdFailed(AdType type, std::string_view placement, AdError error);
    static void Resource(ResourceFlowType flow, std::string_view currency, int amount,
                         std::string_view itemType, std::string_view itemId);
    // The first-time-user step of a named moment of world simple's levels, if it has one.
    static void LevelFtue(std::string_view name);
};

}  // namespace lh

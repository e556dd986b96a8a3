/*
 * Checks the local analytics service together with the catalogue in front of it. A catalogue call
 * starts the service when needed and hands it an event; the service checks the names, and the row
 * then waits in the event log until a tick, a pause or a quit writes it out. Tests that call the
 * service directly have to start it first. With sending off or a service that cannot start, no
 * rows appear, while the bookkeeping in the store carries on.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/analytics/AnalyticsSdkSettings.h"
#include "tests/game/analytics/AnalyticsFixture.h"

using namespace lh;

namespace {

using LocalServiceTest = AnalyticsTest;

TEST_F(LocalServiceTest, StartRegistersTheListsOnceAndSwitchesReportsOn) {
    AnalyticsSdkSettings& settings = *sdk->Settings();
    // Entries set beforehand stay at the front. "Ads" is also one of the catalogue's own types and
    // must not appear twice, even after the second Initialize.
    settings.resourceItemTypes = {"Shop", "Ads"};
    AnalyticsEvents::Initialize();
    AnalyticsEvents::Initialize();
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(settings.resourceCurrencies, (std::vector<std::string>{"coins", "stars"}));
    EXPECT_EQ(settings.resourceItemTypes,
              (std::vector<std::string>{"Shop", "Ads", "Level", "Wheel", "Gift", "Daily", "Help", "Garage"}));
    EXPECT_EQ(settings.customDimensions01.size(), 6u);
    EXPECT_TRUE(settings.useBuildNumber && settings.submitErrors && settings.submitFpsHistogram &&
                settings.submitMemoryHistogram && settings.submitInitEvent && settings.trackHardware &&
                settings.nativeErrorReporting);
    // One start of the service: its own start-up row, once.
    EXPECT_EQ(Rows(LocalAnalyticsSdk::SdkKind).size(), 1u);
}

// The event that triggers the start is itself recorded, not lost.
TEST_F(LocalServiceTest, FirstEventStartsTheServiceByItself) {
    AnalyticsEvents::Design("Garage:BuyBlueprint", 250);
    EXPECT_TRUE(sdk->IsInitialized());
    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::DesignKind);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Garage:BuyBlueprint");
    EXPECT_EQ(rows[0].value, 250.0);
    // An event without extra fields stores an empty JSON object, not an empty text.
    EXPECT_EQ(rows[0].fields, "{}");
    EXPECT_GT(rows[0].time, 1.6e9);
    EXPECT_GT(rows[0].id, 0);
}

TEST_F(LocalServiceTest, RowsWaitForTheFrameAndAreWrittenByTick) {
    AnalyticsEvents::Design("UI:Lobby:Start");
    AnalyticsEvents::Design("UI:Lobby:Garage");
    EXPECT_EQ(log->PendingCount(), 3u);  // with the service's start-up row
    sdk->Tick();
    EXPECT_EQ(log->PendingCount(), 0u);
    // A second log on the same directory, so the rows it finds must have been written out and are
    // not just held by the first log.
    EventLog reader(dir.Path());
    int rows = 0;
    reader.ForEach({"design", "UI:"}, [&](const EventRow&) { ++rows; });
    EXPECT_EQ(rows, 2);
}

TEST_F(LocalServiceTest, PauseAndQuitWriteAtOnce) {
    AnalyticsEvents::Design("UI:Lobby:Start");
    // The service was given the engine by the fixture, so the pause reaches it without any Tick
    // from the test.
    harness->engine().NotifyPause(true);
    EXPECT_EQ(log->PendingCount(), 0u);
    AnalyticsEvents::Design("UI:Lobby:Levels");
    // Resuming writes nothing: the event sent during the pause is still waiting, and the quit
    // below writes it.
    harness->engine().NotifyPause(false);
    EXPECT_EQ(log->PendingCount(), 1u);
    harness->engine().Quitting();
    EXPECT_EQ(log->PendingCount(), 0u);
}

struct AdCase {
    // A plain function pointer, which is enough because the lambdas in the cases capture nothing.
    void (*send)();
    const char* name;
    const char* fields;
};

class AdEventsTest : public AnalyticsTest, public testing::WithParamInterface<AdCase> {};

TEST_P(AdEventsTest, NameActionTypeNetworkAndPlacement) {
    GetParam().send();
    // Filtering by kind leaves out the start-up row that this first event also caused.
    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::AdKind);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, GetParam().name);
    EXPECT_EQ(rows[0].fields, GetParam().fields);
}

// Names read action, type, network, placement. A space in the placement becomes an underscore, so
// "Win X2" is sent as "Win_X2". An ad that was not ready and one that failed to show share the
// same name and differ only in the error field.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdEventsTest,
    testing::Values(
        AdCase{[] { AnalyticsEvents::RewardedShow("Help"); }, "Show:RewardedVideo:house:Help", "{}"},
        AdCase{[] { AnalyticsEvents::RewardedResult("Win X2", true); },
               "RewardReceived:RewardedVideo:house:Win_X2", "{}"},
        AdCase{[] { AnalyticsEvents::RewardedNotReady("Help"); }, "FailedShow:RewardedVideo:house:Help",
               R"({"error":"NoFill"})"},
        AdCase{[] { AnalyticsEvents::RewardedFailedToShow("Help"); }, "FailedShow:RewardedVideo:house:Help",
               R"({"error":"Undefined"})"},
        AdCase{[] { AnalyticsEvents::InterstitialShow("LevelNext"); }, "Show:Interstitial:house:LevelNext",
               "{}"},
        AdCase{[] { AnalyticsEvents::InterstitialFailedToShow("LevelHome"); },
               "FailedShow:Interstitial:house:LevelHome", R"({"error":"Undefined"})"},
        AdCase{[] { AnalyticsEvents::AdClicked(true, "Help"); }, "Clicked:RewardedVideo:house:Help", "{}"},
        AdCase{[] { AnalyticsEvents::AdClicked(false, "LevelNext"); }, "Clicked:Interstitial:house:LevelNext",
               "{}"}));

TEST_F(LocalServiceTest, SkippedRewardIsADesignEvent) {
    AnalyticsEvents::RewardedResult("WinX2Coins", false);
    // Only a received reward makes an ad row; a skipped one must leave none.
    EXPECT_TRUE(Rows(LocalAnalyticsSdk::AdKind).empty());
    EXPECT_EQ(Designs("Ads:"), std::vector<std::string>{"Ads:RewardedSkipped:WinX2Coins"});
}

TEST_F(LocalServiceTest, ResourcesAreSentOnlyForAmountsAboveZero) {
    // Zero and negative amounts are dropped for sources, and zero for sinks, before any row is
    // made.
    AnalyticsEvents::CoinsSource(0, AnalyticsEvents::ItemLevel, "simple");
    AnalyticsEvents::CoinsSource(-5, AnalyticsEvents::ItemLevel, "simple");
    AnalyticsEvents::StarsSource(0, AnalyticsEvents::ItemLevel, "simple");
    AnalyticsEvents::CoinsSink(0, AnalyticsEvents::ItemHelp, "simple");
    EXPECT_TRUE(Rows(LocalAnalyticsSdk::ResourceKind).empty());

    AnalyticsEvents::CoinsSource(120, AnalyticsEvents::ItemLevel, "simple");
    AnalyticsEvents::StarsSource(3, AnalyticsEvents::ItemLevel, "simple");
    AnalyticsEvents::CoinsSink(40, AnalyticsEvents::ItemGarage, "Big Wheel");
    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::ResourceKind);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Source:coins:Level:simple");
    EXPECT_EQ(rows[0].value, 120.0);
    EXPECT_EQ(rows[1].name, "Source:stars:Level:simple");
    EXPECT_EQ(rows[2].name, "Sink:coins:Garage:Big_Wheel");
    // A sink keeps its positive amount; the direction is told by the "Sink" in the name alone.
    EXPECT_EQ(rows[2].value, 40.0);
}

TEST_F(LocalServiceTest, ImpressionHandOverRecordsTheAdUnit) {
    // The hand-over goes straight to the service, past the catalogue that would otherwise start
    // it.
    sdk->Initialize();
    sdk->HandOverAdImpressions(AdType::Interstitial, "house/interstitial-1");
    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::ImpressionKind);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "house/interstitial-1");
    EXPECT_EQ(rows[0].fields, R"({"adType":"Interstitial"})");
}

TEST_F(LocalServiceTest, RefusesWhatTheServiceWouldRefuse) {
    LogCapture logs;
    // The service does not start itself on a direct call: it warns and drops the event.
    sdk->DesignEvent("UI:Lobby:Start");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "before the service started"));
    AnalyticsEvents::Initialize();
    // In turn: no text, an empty middle part, six parts where five are the most, a space, and an
    // empty last part.
    for (const char* id : {"", "a::b", "a:b:c:d:e:f", "UI:Lobby Start", "UI:Lobby:"}) sdk->DesignEvent(id);
    sdk->DesignEvent(std::string(65, 'a'));
    // "gems" is not a registered currency, and in the next line "Shop" is not a registered item
    // type, since this test adds nothing to the lists.
    sdk->ResourceEvent(ResourceFlowType::Source, "gems", 5, "Level", "x");
    sdk->ResourceEvent(ResourceFlowType::Source, "coins", 5, "Shop", "x");
    sdk->ProgressionEvent(ProgressionStatus::Start, "", "level_001", "", std::nullopt, {});
    // A later part is given while the one before it is empty, which is refused just like the empty
    // first part above.
    sdk->ProgressionEvent(ProgressionStatus::Start, "simple", "", "x", std::nullopt, {});
    sdk->SetCustomDimension01("lvl_999");
    EXPECT_EQ(sdk->CustomDimension01(), "");
    // The largest accepted inputs: five parts here, and 64 characters in a single part below, one
    // fewer than the refused text.
    sdk->DesignEvent("a:b:c:d:e");
    sdk->DesignEvent(std::string(64, 'a'));
    EXPECT_EQ(Designs().size(), 2u);
    EXPECT_TRUE(Rows(LocalAnalyticsSdk::ResourceKind).empty());
    EXPECT_TRUE(Rows(LocalAnalyticsSdk::ProgressionKind).empty());
    // One warning for each refusal: 1 before the start, 5 short ids, 1 long id, 2 resources, 2
    // progressions and 1 dimension.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 12);
}

TEST_F(LocalServiceTest, SendingOffRecordsNothingButTheBookkeepingRuns) {
    // Replaces the run the fixture began, which had sending on.
    StartRun(false);
    AnalyticsEvents::SetupPlayer(0);
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 1);
    Wait(20);
    AnalyticsEvents::AppPause(true);
    Wait(70);
    AnalyticsEvents::AppPause(false);
    AnalyticsEvents::LevelComplete(3, 1);
    AnalyticsEvents::CoinsSource(100, AnalyticsEvents::ItemLevel, "simple");
    EXPECT_TRUE(Rows("").empty());
    // The first-time step is marked as done although no row was sent, and the dimension still
    // moves to the band for one solved level.
    EXPECT_EQ(store->GetInt("ga_once_FTUE:05_Level1_Complete"), 1);
    EXPECT_EQ(sdk->CustomDimension01(), "lvl_001_003");
}

TEST_F(LocalServiceTest, UnattachedCatalogueDoesNothing) {
    AnalyticsEvents::Detach();
    EXPECT_FALSE(AnalyticsEvents::IsAttached());
    AnalyticsEvents::SetupPlayer(0);
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 1);
    AnalyticsEvents::LevelComplete(3, 1);
    AnalyticsEvents::AppPause(true);
    AnalyticsEvents::Design("UI:Lobby:Start");
    EXPECT_FALSE(sdk->IsInitialized());
    // Without an attachment even the player set-up writes nothing to the store.
    EXPECT_FALSE(store->HasKey(AnalyticsEvents::FtueEnabledKey));
    EXPECT_TRUE(Rows("").empty());
}

TEST_F(LocalServiceTest, AttachWithoutAServiceIsRefused) {
    LogCapture logs;
    AnalyticsServices services = Services();
    services.store = nullptr;
    // The fixture had already attached a complete set. The refused call leaves nothing attached,
    // so the earlier set does not stay in use.
    AnalyticsEvents::Attach(services);
    EXPECT_FALSE(AnalyticsEvents::IsAttached());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "needs a service, a store and an engine"));
}

// A service that never starts: events are dropped, the session end waits for a start that works.
class DeadSdk : public LocalAnalyticsSdk {
public:
    using LocalAnalyticsSdk::LocalAnalyticsSdk;
    // Does nothing, so every attempt of the catalogue to start the service leaves it not started.
    void Initialize() override {}
};

TEST_F(LocalServiceTest, ServiceThatCannotStartDropsEventsAndKeepsBookkeeping) {
    // Stands for a session end left by an earlier run. It may be removed only once it has been
    // reported, so it must still be there at the end.
    store->SetString(AnalyticsEvents::SessionEndPlaceKey, "Screen:StartScene");
    DeadSdk dead(*log, true);
    AnalyticsServices services = Services();
    services.sdk = &dead;
    AnalyticsEvents::Attach(services);
    LogCapture logs;
    AnalyticsEvents::SetupPlayer(0);
    AnalyticsEvents::Design("UI:Lobby:Start");
    // The set-up and the dropped event together give a single warning.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Rows("").empty());
    // The first-time flag is stored even though the service never came up.
    EXPECT_EQ(store->GetInt(AnalyticsEvents::FtueEnabledKey), 1);
    EXPECT_EQ(store->GetString(AnalyticsEvents::SessionEndPlaceKey), "Screen:StartScene");
}

}  // namespace

/*
 * Checks the controller that ties the analytics catalogue to the player's progress and the scene
 * manager, the scene object that starts the service, and the older level-end event. A controller
 * attaches the catalogue when created, reports progress and screens from Initialize on, and
 * detaches when destroyed. What it sends passes through the catalogue and the service into the
 * event log, where the tests read it back as rows. The older event bypasses the catalogue and
 * writes to whichever log it was given.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/serialization/Json.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsStartup.h"
#include "game/analytics/LegacyAnalytics.h"
#include "game/progress/ISaveLoad.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"
#include "tests/game/analytics/AnalyticsFixture.h"

using namespace lh;

namespace {

class MemorySaveLoad : public ISaveLoad {
public:
    void Save(std::string_view path, std::string_view data) override { _texts[std::string(path)] = data; }
    std::string Load(std::string_view path) override {
        const auto it = _texts.find(std::string(path));
        return it == _texts.end() ? "" : it->second;
    }
    // Built on Load, so a path saved with empty text reads as Missing, just like a path never
    // saved.
    ReadStatus TryLoad(std::string_view path, std::string& out) override {
        out = Load(path);
        return out.empty() ? ReadStatus::Missing : ReadStatus::Ok;
    }

private:
    std::map<std::string, std::string> _texts;
};

class ControllerTest : public AnalyticsTest {
protected:
    ControllerTest() {
        // The base fixture has already attached the catalogue. Without this detach, the attachment
        // tests could pass without the controller doing anything.
        AnalyticsEvents::Detach();
        SceneManager& scenes = harness->engine().scenes();
        // Either scene brings its own start-up object, so the service can start whichever of them
        // is loaded first.
        for (const char* name : {"StartScene", "GameLevelScene"})
            scenes.Register(name, [](Scene& scene) {
                scene.CreateGameObject("Analytics")->AddComponent<AnalyticsStartup>();
            });
    }
    // Declared before the model, whose initializer uses it; members are built in declaration
    // order.
    MemorySaveLoad saveLoad;
    PlayerGameModel model{saveLoad, {}, nullptr};
};

TEST_F(ControllerTest, AttachesAtCreationAndDetachesWhenGone) {
    {
        AnalyticsController controller(Services(), model);
        EXPECT_TRUE(AnalyticsEvents::IsAttached());
    }
    EXPECT_FALSE(AnalyticsEvents::IsAttached());
}

TEST_F(ControllerTest, InitializeSetsThePlayerUpFromTheSolvedLevels) {
    // Four solved levels make this a returning player: the first-time flag is stored as 0, and the
    // progress dimension falls in the 4 to 10 band, "lvl_004_010".
    for (int level = 1; level <= 4; ++level)
        model.SolvedLevels.SolvedLevels.emplace_back(LevelsWorlds::simple, level, 3, 100);
    AnalyticsController controller(Services(), model);
    controller.Initialize();
    // The default of -1 tells a flag stored as 0 from one that was never written.
    EXPECT_EQ(store->GetInt(AnalyticsEvents::FtueEnabledKey, -1), 0);
    // No scene is loaded yet: no screen, and no event has started the service.
    EXPECT_TRUE(Designs().empty());
    AnalyticsEvents::Initialize();
    EXPECT_EQ(sdk->CustomDimension01(), "lvl_004_010");
}

TEST_F(ControllerTest, ReportsTheActiveSceneAndEveryLoadUntilDisposed) {
    // Loaded before the controller exists, so no load notice can reach it; Initialize has to
    // report the active scene itself.
    harness->engine().scenes().LoadNow("StartScene");
    AnalyticsController controller(Services(), model);
    controller.Initialize();
    AnalyticsEvents::SceneLoadRequested();
    harness->engine().scenes().LoadScene("GameLevelScene");
    harness->Advance();
    // The StartScene load after this must add no third screen event.
    controller.Dispose();
    harness->engine().scenes().LoadNow("StartScene");
    EXPECT_EQ(Designs("Screen:"), (std::vector<std::string>{"Screen:StartScene", "Screen:GameLevelScene"}));
    // Requested during one frame, loaded at its end.
    EXPECT_EQ(ValueOf("Tech:SceneLoad:GameLevelScene"), 0.5);
}

TEST_F(ControllerTest, StartupObjectStartsTheServiceAndForwardsPauses) {
    AnalyticsController controller(Services(), model);
    harness->engine().scenes().LoadNow("StartScene");
    EXPECT_FALSE(sdk->IsInitialized());
    // LoadNow only creates the start-up object; the service starts when the first frame runs.
    harness->Advance();
    EXPECT_TRUE(sdk->IsInitialized());
    harness->engine().NotifyPause(true);
    // A pause stores where the session would end in case the app never returns, and the resume
    // below removes it again.
    EXPECT_EQ(store->GetString(AnalyticsEvents::SessionEndPlaceKey), "Screen:StartScene");
    harness->engine().NotifyPause(false);
    EXPECT_FALSE(store->HasKey(AnalyticsEvents::SessionEndPlaceKey));
}

TEST_F(ControllerTest, QuittingKeepsTheSessionEndForTheNextStart) {
    harness->engine().scenes().LoadNow("StartScene");
    {
        AnalyticsController controller(Services(), model);
        controller.Initialize();
        Wait(12);
        harness->engine().Quitting();
    }
    // Same directory but a new engine, so the stored session end survives while no scene is
    // loaded. The next run reports it with the 12 seconds of the previous one.
    StartRun();
    AnalyticsController controller(Services(), model);
    controller.Initialize();
    // The first-time step was sent last run: the start-up object starts the service now.
    AnalyticsEvents::Initialize();
    EXPECT_EQ(ValueOf("SessionEnd:Screen:StartScene"), 12.0);
}

TEST(LegacyAnalyticsTest, EndLevelGoesToTheEngineLogWithTheWorldOffset) {
    TempDir dir;
    EventLog log(dir.Path());
    // No log is set yet, so this call leaves no row; the final list starts with level 7.
    LegacyAnalytics::EventEndLevel(1);
    LegacyAnalytics::SetService(&log);
    PlayerData::lastOpenedLevel.world = LevelsWorlds::simple;
    LegacyAnalytics::EventEndLevel(7);
    PlayerData::lastOpenedLevel.world = LevelsWorlds::underwater;
    // World underwater adds 1000 to the number, so level 7 is written as 1007 while world simple
    // keeps 7.
    LegacyAnalytics::EventEndLevel(7);
    PlayerData::lastOpenedLevel.world = LevelsWorlds::simple;
    // The log is local to this test, so the static pointer to it is cleared before it goes out of
    // scope. The last opened world is static too and is put back above.
    LegacyAnalytics::SetService(nullptr);
    log.Flush();
    std::vector<std::string> fields;
    log.ForEach({std::string(LegacyAnalytics::CustomKind), "EndLevel"},
                [&](const EventRow& row) { fields.push_back(row.fields); });
    EXPECT_EQ(fields, (std::vector<std::string>{R"({"level":7})", R"({"level":1007})"}));
}

}  // namespace

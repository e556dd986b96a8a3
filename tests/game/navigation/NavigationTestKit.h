#pragma once
// A headless run for the navigation's controllers: a harness (1920x1080 screen, canvas scale 1),
// a player model over a memory store with 25 levels in simple, the worlds settings of the
// examples (underwater opens at 15 stars, space at 40), a scene loader that records what it is
// asked for, and the analytics catalogue recording into a local log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/eventlog/EventLog.h"
#include "engine/store/PlainStore.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/analytics/LocalAnalyticsSdk.h"
#include "game/base/ISceneLoader.h"
#include "game/level/GameLevelsSettings.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/widgets/Widgets.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/progress/MemorySaveLoad.h"

namespace lh {

class RecordingSceneLoader : public ISceneLoader {
public:
    void LoadScene(const std::string& sceneName) override { loads.push_back(sceneName); }
    std::vector<std::string> loads;
};

class NavigationTest : public testing::Test {
protected:
    NavigationTest() : plain(dir.Path()), log(dir.Path()), sdk(log, true, &harness.engine()) {
        PlayerData::SetStore(&plain);
        levels.WorldLevelsSettings = {{LevelsWorlds::simple, 1, 25, 20, 10},
                                      {LevelsWorlds::underwater, 1, 20, 30, 10},
                                      {LevelsWorlds::space, 1, 10, 40, 10}};
        model = std::make_unique<PlayerGameModel>(store, std::vector<ContentUISettings>{}, &levels);
        model->Initialize();
        worlds.Worlds.resize(3);
        worlds.Worlds[0].World = LevelsWorlds::simple;
        worlds.Worlds[0].BackgroundColor = Color::Hex(0x6CC58F);
        worlds.Worlds[1].World = LevelsWorlds::underwater;
        worlds.Worlds[1].StarsToOpen = 15;
        worlds.Worlds[1].BackgroundColor = Color::Hex(0x2F7FB8);
        worlds.Worlds[2].World = LevelsWorlds::space;
        worlds.Worlds[2].StarsToOpen = 40;
        AnalyticsServices services;
        services.sdk = &sdk;
        services.store = &plain;
        services.engine = &harness.engine();
        AnalyticsEvents::Attach(services);
        AnalyticsEvents::Initialize();
        AnalyticsEvents::SetupPlayer(0);
    }
    ~NavigationTest() override {
        AnalyticsEvents::Detach();
        PlayerData::SetStore(nullptr);
    }

    Scene& scene() { return harness.scene(); }
    // A screen-space canvas of the scene.
    Transform& Canvas() {
        GameObject* go = scene().CreateGameObject("Canvas");
        go->AddComponent<RectTransform>();
        go->AddComponent<lh::Canvas>();
        return go->transform();
    }
    // A press and release at a screen point, then a frame.
    void Click(Vec2 at) {
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add({f + 1, ScriptedInput::Kind::MouseUp, at, 0});
        harness.Advance(3);
    }
    void Click(const Component* c) { Click(c->GetComponent<RectTransform>()->CanvasRect().Center()); }
    // A press at `from` moved to `to` over five frames and released there.
    void Swipe(Vec2 from, Vec2 to) {
        std::vector<Vec2> points;
        for (int i = 0; i <= 5; ++i) points.push_back(Vec2::Lerp(from, to, i / 5.0f));
        harness.script().Drag(harness.FrameNumber(), points);
        harness.Advance(8);
    }
    // Names of the design events recorded so far that start with the prefix.
    std::vector<std::string> Designs(const std::string& prefix) {
        log.Flush();
        std::vector<std::string> names;
        log.ForEach({std::string(LocalAnalyticsSdk::DesignKind), prefix},
                    [&](const EventRow& row) { names.push_back(row.name); });
        return names;
    }

    TestHarness harness;
    // The menus' UI kit, building into the harness's scene.
    Widgets kit{harness.scene()};
    TempDir dir;
    PlainStore plain;
    EventLog log;
    LocalAnalyticsSdk sdk;
    MemorySaveLoad store;
    GameLevelsSettings levels;
    std::unique_ptr<PlayerGameModel> model;
    WorldsSettings worlds;
    RecordingSceneLoader loader;
};

}  // namespace lh

#pragma once
// A headless run for the rewards: a harness (1920x1080 screen, canvas scale 1) with the game's
// assets as its resources, a player model over a memory store (30 levels in simple paying 20 + 10
// a star) with a small catalogue of wheels, stickers and cargo, level settings whose gifts the
// test lists, a win dialog with its gift place and progress strip, the scene's container (model,
// catalogue, scene loader, a rewarded service answered by hand), and the analytics catalogue
// recording into a local log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/eventlog/EventLog.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlainStore.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/IRewarded.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/analytics/LocalAnalyticsSdk.h"
#include "game/base/ISceneLoader.h"
#include "game/constructor/ContentUISettings.h"
#include "game/level/GameLevelsSettings.h"
#include "game/level/LevelsSettings.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/rewards/LevelProgressUI.h"
#include "game/widgets/Widgets.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/progress/MemorySaveLoad.h"

namespace lh {

class RecordingLoader : public ISceneLoader {
public:
    void LoadScene(const std::string& sceneName) override { loads.push_back(sceneName); }
    std::vector<std::string> loads;
};

// A rewarded service answered by hand: Watch() or Skip() ends the show in progress.
class HandRewarded : public IRewarded {
public:
    bool IsReady() const override { return true; }
    void Show(const std::string& placement, Callback onSuccess, Callback onFailed) override {
        placements.push_back(placement);
        success = std::move(onSuccess);
        failed = std::move(onFailed);
    }
    void Watch() {
        if (Callback s = std::move(success)) s(placements.back());
    }
    void Skip() {
        if (Callback f = std::move(failed)) f(placements.back());
    }
    std::vector<std::string> placements;
    Callback success, failed;
};

// The catalogue of the tests: wheels at 150, 250 and 400 (the first owned from the start),
// stickers at 150 and 200, cargo at 250.
inline ContentUISettings RewardsCatalogue() {
    ContentUISettings c;
    c.Name = "Inventory";
    const auto group = [&c](PartType type, std::vector<std::pair<std::string, int>> items) {
        ContentGroupUISettings g;
        g.PartType = type;
        for (const auto& [name, price] : items) {
            ContentGroupItemUISettings item;
            item.Name = name;
            item.Price = price;
            item.Count = price == 0 ? 1 : 0;
            g.Items.push_back(item);
        }
        c.Groups.push_back(g);
    };
    group(PartType::Wheel,
          {{"WheelType1", 0}, {"WheelType2", 150}, {"WheelType3", 250}, {"WheelType4", 400}});
    group(PartType::Sticker, {{"Empty", 0}, {"Stripes", 150}, {"Flames", 200}});
    group(PartType::Cargo, {{"Base", 0}, {"Crate", 250}});
    return c;
}

// Goes after the scene, whose buttons hold on to it.
struct RewardsServices {
    HandRewarded rewarded;
    Resources resources{LINEHAUL_ASSETS_DIR};
};

class RewardsTest : public RewardsServices, public testing::Test {
protected:
    RewardsTest() : plain(dir.Path()), log(dir.Path()), sdk(log, true, &harness.engine()) {
        PlayerData::SetStore(&plain);
        harness.engine().SetService<Resources>(&resources);
        levels.WorldLevelsSettings = {{LevelsWorlds::simple, 1, 30, 20, 10}};
        contents = {RewardsCatalogue()};
        model = std::make_unique<PlayerGameModel>(store, contents, &levels);
        model->Initialize();
        AnalyticsServices services;
        services.sdk = &sdk;
        services.store = &plain;
        services.engine = &harness.engine();
        AnalyticsEvents::Attach(services);
        AnalyticsEvents::Initialize();
        AnalyticsEvents::SetupPlayer(0);
        container.BindInstance(model.get());
        container.BindInstance(&contents);
        container.BindInstance<ISceneLoader>(&loader);
        container.BindInstance<IRewarded>(&rewarded);
    }
    ~RewardsTest() override {
        AnalyticsEvents::Detach();
        PlayerData::SetStore(nullptr);
        harness.engine().SetService<Resources>(nullptr);
    }

    Scene& scene() { return harness.scene(); }
    // A screen-space canvas of the scene.
    Transform& Canvas() {
        GameObject* go = scene().CreateGameObject("Canvas");
        go->AddComponent<RectTransform>();
        go->AddComponent<lh::Canvas>();
        return go->transform();
    }
    // The win dialog of the level scene: its gift place (956 x 270) and the progress strip.
    void BuildWinDialog() {
        scene().BeginBatch();
        Transform& canvas = Canvas();
        GameObject* go = &kit.AddStretched("WinDialog", canvas)->gameObject();
        dialog = go->AddComponent<WinDialog>();
        WinDialog::Parts parts;
        parts.giftDialogParent =
            kit.AddRect("GiftDialogParent", go->transform(), {0.5f, 1}, {255, -325}, {956, 270});
        RectTransform* coins = kit.AddRect("Coins", go->transform(), {0.5f, 1}, {-170, -610}, {500, 90});
        dialog->coinsText = kit.AddLabel(coins->transform(), "+0", 60, Color::White());
        dialog->SetParts(parts);
        strip = LevelProgressUI::Create(scene(), go->transform(), {0, -708});
        dialog->OnProgressActivated.Add([this] { strip->Activated(); });
        go->SetActive(false);
        scene().EndBatch();
        harness.Advance(1);
    }
    // The level's win as the level controller reports it: the model records the level (with
    // the stars) and moves on, then the win dialog opens with the level's coins.
    int Win(int level, int stars = 3) {
        model->SetCurrentLevel(level);
        const int coins = model->CurrentLevelDone(stars, 0).coins;
        dialog->Show(stars, level, coins);
        return coins;
    }
    // A press and release at the centre of a component, then a few frames.
    void Click(const Component* c) {
        const Vec2 at = c->GetComponent<RectTransform>()->CanvasRect().Center();
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add({f + 1, ScriptedInput::Kind::MouseUp, at, 0});
        harness.Advance(3);
    }
    // Names of the design events recorded so far that start with the prefix.
    std::vector<std::string> Designs(const std::string& prefix) {
        log.Flush();
        std::vector<std::string> names;
        log.ForEach({std::string(LocalAnalyticsSdk::DesignKind), prefix},
                    [&](const EventRow& row) { names.push_back(row.name); });
        return names;
    }
    // The player model as last saved.
    std::unique_ptr<PlayerGameModel> Saved() {
        auto saved = std::make_unique<PlayerGameModel>(store, contents, &levels);
        saved->Deserialize(store.Main());
        return saved;
    }
    int Coins() const { return model->Coins.Value(); }

    TestHarness harness;
    Widgets kit{harness.scene()};
    TempDir dir;
    PlainStore plain;
    EventLog log;
    LocalAnalyticsSdk sdk;
    MemorySaveLoad store;
    GameLevelsSettings levels;
    std::vector<ContentUISettings> contents;
    std::unique_ptr<PlayerGameModel> model;
    RecordingLoader loader;
    DiContainer container;
    WinDialog* dialog = nullptr;
    LevelProgressUI* strip = nullptr;
};

}  // namespace lh

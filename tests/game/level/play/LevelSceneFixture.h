#pragma once
// A level scene of level play alone, headless: the camera, the drawing controller with its path
// finder, the level vehicle, the level controller, the level UI with its win dialog and star
// counter, and the level's installer, over the shipped prefabs and a fresh data directory. The
// values the tests read come from the fixture: the level (flat ground, the truck on the right,
// its cargo, the target on the left at the cargo's height, or one written by the test), the
// coins a level pays and the catalogue with its cargo bonuses. Helpers move the cargo and read
// the scene's parts.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/core/SceneManager.h"
#include "engine/di/SceneContext.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/registry/EngineComponents.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PlainStore.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/constructor/ConstructorComponents.h"
#include "game/constructor/VehicleConstructorSettings.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/DynamicTag.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/drawing/InputSystem.h"
#include "game/level/GameLevelsSettings.h"
#include "game/level/LevelComponents.h"
#include "game/level/LevelsSettings.h"
#include "game/base/ISceneLoader.h"
#include "game/level/PlayLevelBuilder.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameSceneStars.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/LevelDoneTimer.h"
#include "game/level/play/LevelPlayComponents.h"
#include "game/level/play/PlaySceneSystemsInstaller.h"
#include "game/level/play/TargetPosition.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/PrefsSaveLoad.h"
#include "game/progress/SkinsSettings.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/routing/PathfinderController.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/VehicleComponents.h"
#include "tests/game/progress/TestDir.h"

namespace lh::test {

// Bus events in the order they were raised.
struct BusLog {
    std::vector<std::string> names;
    void OnTarget(const std::any&) { names.push_back("OnTarget"); }
    void OnDropTarget(const std::any&) { names.push_back("OnDropTarget"); }
    void Subscribe() {
        EventManager::Subscribe(EventNames::eOnTarget, {this, &BusLog::OnTarget});
        EventManager::Subscribe(EventNames::eOnDropTarget, {this, &BusLog::OnDropTarget});
    }
};

// The level used by the fixture: ground top at y = -4, the truck at x = 6, the target at x = -6.
inline const char* FlatLevel() {
    return R"({"levelShapes": [
        {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [40, 4, 1]},
        {"prefabPath": "Shapes/Truck", "position": [6, -1.93, 0]},
        {"prefabPath": "Shapes/Cargo", "position": [6.6, -1.5, 0]},
        {"prefabPath": "Shapes/Target", "position": [-6, -1.95, 0]}]})";
}

// A level of simple pays 100 coins and 10 a star.
inline const char* LevelCoinsSettings() {
    return R"({"WorldLevelsSettings": [
        {"World": "simple", "FromLevelNumber": 1, "ToLevelNumber": 20, "BaseCoins": 100, "CoinsPerStar": 10}]})";
}

// The catalogue: one of each part of the base vehicle, the stickers, and the cargo skins, of
// which the barrel pays 10 bonus coins on a level's first solve.
inline const char* CatalogueSettings() {
    return R"({"Contents": [{"Name": "Inventory", "Groups": [
        {"Name": "Frames", "PartType": "Frame", "Items": [{"Name": "Frame2wSoft", "Count": 1, "MaxCount": 1}]},
        {"Name": "Cabins", "PartType": "Cabin", "Items": [{"Name": "CabineType1", "Count": 1, "MaxCount": 1}]},
        {"Name": "Wheels", "PartType": "Wheel", "Items": [{"Name": "WheelType1", "Count": 2, "MaxCount": 4}]},
        {"Name": "Stickers", "PartType": "Sticker", "IsToggleMode": true, "Items": [
            {"Name": "Empty", "Count": 1, "IsHaveParameter": false, "IsDraggable": false, "IsHaveCount": false},
            {"Name": "Stars", "IsHaveParameter": false, "IsDraggable": false, "IsHaveCount": false}]},
        {"Name": "Cargo", "PartType": "Cargo", "IsToggleMode": true, "Items": [
            {"Name": "Base", "Count": 1, "IsHaveParameter": false, "IsDraggable": false, "IsHaveCount": false},
            {"Name": "Crate", "BonusCoins": 5, "IsHaveParameter": false, "IsDraggable": false,
             "IsHaveCount": false},
            {"Name": "Barrel", "BonusCoins": 10, "IsHaveParameter": false, "IsDraggable": false,
             "IsHaveCount": false}]}]}]})";
}

// Loads through the scene manager at the end of the frame, as the game's own loader does.
struct FixtureSceneLoader : ISceneLoader {
    explicit FixtureSceneLoader(SceneManager& scenes) : scenes(scenes) {}
    void LoadScene(const std::string& sceneName) override { scenes.LoadScene(sceneName); }
    SceneManager& scenes;
};

class LevelSceneFixture : public ::testing::Test {
protected:
    // The name the level scene is registered under: the play scene of simple.
    static std::string SceneName() { return ModelsHelper::PlayScene(LevelsWorlds::simple); }

    // Builds the scene with the level and runs until every shape exists and has started.
    void Load(const std::string& levelJson = FlatLevel(), int level = 3) {
        std::ofstream(levelDir.File("level.json")) << levelJson;
        ASSERT_TRUE(Start());
        Player().SetCurrentLevel(level);
        harness.engine().scenes().LoadNow(SceneName());
        harness.Advance(8);
        ASSERT_NE(Controller(), nullptr);
        ASSERT_NE(Controller()->cargo.Get(), nullptr);
    }
    // Reads the settings, opens the stores, loads the player model, binds everything in the
    // application-wide container and registers the scene; the level file plays in every load.
    // A fixture of the game's own level scene (with its screen) starts the game's services instead.
    virtual bool Start() {
        Engine& engine = harness.engine();
        engine.SetService<Resources>(&resources);
        engine.SetService<ComponentRegistry>(&registry);
        RegisterEngineComponents(registry);
        registry.Register<DynamicTag>("DynamicTag");
        RegisterConstructorComponents(registry);
        RegisterVehicleComponents(registry);
        RegisterLevelComponents(registry);
        RegisterLevelPlayComponents(registry);
        std::ofstream(settingsDir.File("GameLevelsSettings.json")) << LevelCoinsSettings();
        std::ofstream(settingsDir.File("VehicleConstructorSettings.json")) << CatalogueSettings();
        Resources settings(settingsDir.Path());
        if (!LoadSettings(settings, "GameLevelsSettings", gameLevels) ||
            !LoadSettings(settings, "VehicleConstructorSettings", constructor) ||
            !LoadSettings(resources, "settings/LevelsSettings", levels) ||
            !LoadSettings(resources, "settings/SkinsSettings", skins) ||
            !VehiclePartsFactorySettings::Load(resources, registry, "settings/VehiclePartsFactorySettings",
                                               parts) ||
            !levels.InstallBindings(app))
            return false;
        app.BindInstance(&gameLevels);
        app.BindInstance(&constructor);
        app.BindInstance(&constructor.Contents);
        app.BindInstance(&parts);
        app.BindInstance(&skins);
        plain = std::make_unique<PlainStore>(dataDir.Path());
        PlayerData::SetStore(plain.get());
        encrypted = std::make_unique<EncryptedStore>(dataDir.Path());
        saveLoad = std::make_unique<PrefsSaveLoad>(*encrypted);
        player = std::make_unique<PlayerGameModel>(*saveLoad, constructor.Contents, &gameLevels);
        player->Initialize();
        app.BindInstance<ISaveLoad>(saveLoad.get());
        app.BindInstance(player.get());
        app.BindInstance<ISceneLoader>(sceneLoader ? sceneLoader : &defaultLoader);
        // As in the game, the garage comes into existence in the initialize pass of the first run.
        app.InitializeAll();
        if (player->GarageModel) app.BindInstance(player->GarageModel);
        if (player->InventoryModel) app.BindInstance(player->InventoryModel);
        engine.scenes().Register(SceneName(), [this](Scene& scene) { BuildScene(scene); });
        engine.scenes().SceneLoaded.Add([this](const std::string&) { PrepareScene(); });
        return true;
    }
    void TearDown() override {
        harness.engine().SetService<Resources>(nullptr);
        harness.engine().SetService<ComponentRegistry>(nullptr);
    }
    ~LevelSceneFixture() override { PlayerData::SetStore(nullptr); }

    void BuildScene(Scene& scene) {
        scene.BeginBatch();
        GameObject* cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>()->orthographicSize = 7.5f;
        GameObject* drawing = scene.CreateGameObject("DrawLines");
        drawing->AddComponent<InputSystem>();
        drawing->AddComponent<PathfinderController>();
        drawing->AddComponent<DrawLineManager>()->DrawLinePrefab = resources.LoadPrefab("prefabs/DrawLine");
        auto* vehicle = scene.CreateGameObject("LevelVehicle")->AddComponent<LevelVehicle>();
        auto* controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();

        GameObject* canvas = scene.CreateGameObject("GameUI");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* ui = canvas->AddComponent<GameUIHandle>();
        GameObject* stars = UiChild(scene, *canvas, "Stars");
        stars->AddComponent<GameSceneStars>();
        UiChild(scene, *stars, "Count")->AddComponent<Text>();
        GameObject* dialogObject = UiChild(scene, *canvas, "WinDialog");
        auto* dialog = dialogObject->AddComponent<WinDialog>();
        dialogObject->SetActive(false);
        GameObject* joystick = UiChild(scene, *canvas, "JoystickInput");
        joystick->SetActive(false);
        ui->SetParts({.horizontalInput = UiChild(scene, *canvas, "HorizontalInput"),
                      .joystickInput = joystick,
                      .winDialog = dialog});
        controller->winDialog = dialog;
        scene.CreateGameObject("SceneContext")
            ->AddComponent<SceneContext>(
                &app, std::vector<Installer>{PlaySceneSystemsInstaller(scene, vehicle, controller, ui)});
        scene.EndBatch();
    }
    static GameObject* UiChild(Scene& scene, GameObject& parent, const char* name) {
        GameObject* go = scene.CreateGameObject(name, &parent.transform());
        go->AddComponent<RectTransform>()->Stretch();
        return go;
    }
    void PrepareScene() {
        log.Subscribe();
        if (SceneContext* context = SceneContext::Of(harness.scene()))
            context->Container().Resolve<PlayLevelBuilder>()->SetLevelFile(levelDir.File("level.json"));
    }

    Scene& scene() { return harness.scene(); }
    GameController* Controller() { return GameController::instance(scene()); }
    GameUIHandle* UI() { return GameUIHandle::instance(scene()); }
    WinDialog* Dialog() { return WinDialog::instance(scene()); }
    bool DialogShown() { return Dialog() && Dialog()->gameObject().ActiveInHierarchy(); }
    virtual PlayerGameModel& Player() { return *player; }
    Vec3 TargetAt() { return scene().FindObjectOfType<TargetPosition>()->transform().Position(); }
    ITorque* Torque() { return Controller()->GetLevelVehicle()->Torque(); }
    float MaxSpeed() { return Controller()->GetLevelVehicle()->MaxSpeed()->MaxSpeed(); }

    // Holds the cargo still (kinematic) at a point.
    void PlaceCargo(Vec2 at) {
        Cargo* cargo = Controller()->cargo.Get();
        auto* body = cargo->GetComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        cargo->transform().SetPosition({at, 0});
    }
    // Screen pixel of the centre of a screen object of the level UI.
    Vec2 ScreenCenter(const std::string& name) {
        const RectTransform* rt = scene().Find(name)->GetComponent<RectTransform>();
        return rt->RootCanvas()->CanvasToScreen(rt->CanvasRect().Center());
    }
    void IntoTarget(Vec2 offset = {}) { PlaceCargo(TargetAt().xy() + offset); }
    void OutOfTarget() { PlaceCargo(TargetAt().xy() + Vec2{3, 0}); }
    void Seconds(float s) { harness.AdvanceSeconds(s); }

    TestDir dataDir;
    TestDir levelDir;
    TestDir settingsDir;
    Resources resources{LINEHAUL_ASSETS_DIR};
    ComponentRegistry registry;
    LevelsSettings levels;
    GameLevelsSettings gameLevels;
    VehicleConstructorSettings constructor;
    VehiclePartsFactorySettings parts;
    SkinsSettings skins;
    std::unique_ptr<PlainStore> plain;
    std::unique_ptr<EncryptedStore> encrypted;
    std::unique_ptr<PrefsSaveLoad> saveLoad;
    std::unique_ptr<PlayerGameModel> player;
    DiContainer app;
    TestHarness harness;
    BusLog log;
    FixtureSceneLoader defaultLoader{harness.engine().scenes()};
    // Set before Load to have the level's scene changes recorded instead of done.
    ISceneLoader* sceneLoader = nullptr;
};

}  // namespace lh::test

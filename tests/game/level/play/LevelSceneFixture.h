#pragma once
// The real level scene, headless, over the shipped assets and a fresh data directory, playing a
// level written by the test (flat ground, the truck on the right, its cargo, the target on the
// left at the cargo's height), with helpers to move the cargo and read the scene's parts.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "engine/di/SceneContext.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/PlayLevelBuilder.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/LevelDoneTimer.h"
#include "game/level/play/TargetPosition.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WinDialog.h"
#include "game/navigation/SceneLoader.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameLevelScene.h"
#include "game/scenes/GameServices.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "game/vehicle/LevelVehicle.h"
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

class LevelSceneFixture : public ::testing::Test {
protected:
    // Builds the scene with the level and runs until every shape exists and has started.
    void Load(const std::string& levelJson = FlatLevel(), int level = 3) {
        std::ofstream(levelDir.File("level.json")) << levelJson;
        ASSERT_TRUE(StartServices());
        services.Player().SetCurrentLevel(level);
        services.RegisterScenes(harness.engine());
        harness.engine().scenes().SceneLoaded.Add([this](const std::string&) { PrepareScene(); });
        harness.engine().scenes().LoadNow(GameLevelScene::Name);
        harness.Advance(8);
        ASSERT_NE(Controller(), nullptr);
        ASSERT_NE(Controller()->cargo.Get(), nullptr);
    }
    void TearDown() override { services.Stop(harness.engine()); }

    // The game's services with the scene loader (the test's own when it set sceneLoader), as the
    // headless level run has them.
    bool StartServices() {
        if (sceneLoader)
            services.Container().BindInstance(sceneLoader);
        else
            SceneLoader::Bind(services.Container(), harness.engine().scenes());
        return services.Start(harness.engine(), dataDir.Path());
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
    PlayerGameModel& Player() { return services.Player(); }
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
    void IntoTarget(Vec2 offset = {}) { PlaceCargo(TargetAt().xy() + offset); }
    void OutOfTarget() { PlaceCargo(TargetAt().xy() + Vec2{3, 0}); }
    void Seconds(float s) { harness.AdvanceSeconds(s); }

    TestDir dataDir;
    TestDir levelDir;
    GameServices services{LINEHAUL_ASSETS_DIR};
    TestHarness harness;
    BusLog log;
    // Set before Load to have the level's scene changes recorded instead of done.
    ISceneLoader* sceneLoader = nullptr;
};

}  // namespace lh::test

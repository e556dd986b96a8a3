#pragma once
// The level-scene fixture on the game's own level scene, screen and services included, for tests
// of what the screen adds: its buttons, the try-again banner and the failure watcher.
#include "game/navigation/SceneLoader.h"
#include "game/scenes/GameLevelScene.h"
#include "game/scenes/GameServices.h"
#include "tests/game/level/play/LevelSceneFixture.h"

namespace lh::test {

// Holds the services in a base of its own, so they are made before the fixture's scene and go
// after it: the scene's objects still reach the player model while they are destroyed.
struct GameServicesHolder {
    GameServices services{LINEHAUL_ASSETS_DIR};
};

class GameLevelSceneFixture : protected GameServicesHolder, public LevelSceneFixture {
protected:
    bool Start() override {
        if (sceneLoader)
            services.Container().BindInstance(sceneLoader);
        else
            SceneLoader::Bind(services.Container(), harness.engine().scenes());
        if (!services.Start(harness.engine(), dataDir.Path())) return false;
        services.RegisterScenes(harness.engine());
        harness.engine().scenes().SceneLoaded.Add([this](const std::string&) { PrepareScene(); });
        return true;
    }
    PlayerGameModel& Player() override { return services.Player(); }
    void TearDown() override { services.Stop(harness.engine()); }
};

}  // namespace lh::test

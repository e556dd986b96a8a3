#pragma once
// The level-scene fixture on the game's own level scene, screen and services included, for tests
// of what the screen adds: its buttons, the try-again banner and the failure watcher.
#include <cmath>

#include "engine/render/Camera.h"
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

    // A press at a screen point that slides at 10 units a second, one sample a frame with a
    // little jitter, to a world point, and is released there; runs until a second after.
    void Slide(Vec2 fromScreen, Vec2 toWorld, bool finger) {
        using K = ScriptedInput::Kind;
        const Camera* camera = Camera::Main(scene());
        const Vec2 from = camera->ScreenToWorld(fromScreen);
        const int frames = static_cast<int>(std::ceil(Vec2::Distance(from, toWorld) / 10 * 60));
        const int start = harness.FrameNumber();
        if (!finger) harness.script().Add({start, K::MouseMove, fromScreen});
        harness.script().Add({start, finger ? K::TouchDown : K::MouseDown, fromScreen, 0});
        Vec2 screen = fromScreen;
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / frames;
            const Vec2 jitter{0.01f * std::sin(i * 1.7f), 0.01f * std::cos(i * 2.3f)};
            screen = camera->WorldToScreen({from + (toWorld - from) * t + jitter, 0});
            harness.script().Add({start + i, finger ? K::TouchMove : K::MouseMove, screen, 0});
        }
        harness.script().Add({start + frames + 1, finger ? K::TouchUp : K::MouseUp, screen, 0});
        harness.Advance(frames + 2);
        Seconds(1);
    }
};

}  // namespace lh::test

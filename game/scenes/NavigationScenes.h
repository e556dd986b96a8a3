#pragma once
// Registers the navigation scenes: "StartScene" (the lobby), "WorldsScene", "LevelsScene" and the
// garage "ConstructorScene".
namespace lh {

class DiContainer;
class SceneManager;

class NavigationScenes {
public:
    // `app` is the application-wide container each scene's container falls back to; it must
    // outlive the scenes. `developer`: the lobby has the developer panel.
    static void Register(SceneManager& scenes, DiContainer* app, bool developer);
};

}  // namespace lh

#pragma once
// Builds the lobby "StartScene": coins and stars, the play button and the ways to the level
// slider, the world map and the garage, the settings dialog with its music and sound switches,
// the developer panel (F12) when asked for, and the scene container with the lobby's installers.
#include "game/base/SceneNames.h"

namespace lh {

class DiContainer;
class Scene;

class StartScene {
public:
    static constexpr const char* Name = SceneNames::StartScene;

    // Builds the scene; `app` is the application-wide container (it must outlive the scene).
    // `developer`: with the developer panel.
    static void Build(Scene& scene, DiContainer* app, bool developer);
};

}  // namespace lh

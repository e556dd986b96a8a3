#pragma once
// Builds the level slider "LevelsScene": the current world's levels on pages of ten with
// previous and next buttons, swipes and pagination dots, the world's name, stars and the coins
// over a background in the world's colour, and the scene container with the slider's installers.
#include "game/base/SceneNames.h"

namespace lh {

class DiContainer;
class Scene;

class LevelsScene {
public:
    static constexpr const char* Name = SceneNames::LevelsScene;
    // Icons per page (two rows of five).
    static constexpr int LevelsByPanel = 10;

    // Builds the scene; `app` is the application-wide container (it must outlive the scene).
    static void Build(Scene& scene, DiContainer* app);
};

}  // namespace lh

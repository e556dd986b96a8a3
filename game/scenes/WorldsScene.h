#pragma once
// Builds the world map "WorldsScene": a card per world (simple, underwater, space) with its
// picture, name and progress towards opening, the way back to the lobby, the coins and stars,
// and the scene container with the map's installer.
#include "game/base/SceneNames.h"

namespace lh {

class DiContainer;
class Scene;

class WorldsScene {
public:
    static constexpr const char* Name = SceneNames::WorldsScene;

    // Builds the scene; `app` is the application-wide container (it must outlive the scene).
    static void Build(Scene& scene, DiContainer* app);
};

}  // namespace lh

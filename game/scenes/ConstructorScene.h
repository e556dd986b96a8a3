#pragma once
// Builds the garage "ConstructorScene": the current blueprint in the middle, the parts panel
// with its tabs at the right, the bottom panel with the blueprint list and New, the buttons to
// play, test-drive and leave, the coin counter and parameter bars, the buy dialogs, and the
// scene container with the garage's controllers.
#include "game/base/SceneNames.h"

namespace lh {

class DiContainer;
class Scene;

class ConstructorScene {
public:
    static constexpr const char* Name = SceneNames::ConstructorScene;

    // Builds the scene; `app` is the application-wide container (it must outlive the scene).
    static void Build(Scene& scene, DiContainer* app);
};

}  // namespace lh

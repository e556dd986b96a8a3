#pragma once
// Builds the level scene "GameLevelScene": the camera, the drawing controller with its input
// and path finder (with the line rules and line template of the current world), the level vehicle, the level
// controller, the level screen (level number, star counter, move buttons, home, restart, hint, magnifier)
// with its win and ask dialogs and the try-again banner with the failure watcher behind it, and the scene
// container with the level's installer. The level itself is loaded by the level controller when the scene
// starts.
#include "engine/base/Math.h"
#include "game/base/SceneNames.h"
#include "game/level/play/DurectionTruck.h"

namespace lh {

class DiContainer;
class Scene;

class GameLevelScene {
public:
    static constexpr const char* Name = SceneNames::GameLevelScene;
    // Half the visible height of the level, world units (26.7 x 15 units on a 16:9 screen).
    static constexpr float CameraSize = 7.5f;
    // Height of the button band at the bottom of the screen, reference pixels; touches on it
    // never draw.
    static constexpr float MenuBandHeight = 170;
    // The space joystick's centre, reference pixels from the bottom right corner, and how far
    // its knob moves (one world unit).
    static constexpr Vec2 JoystickCorner{200, 85};
    static constexpr float JoystickReach = 1080 / (2 * CameraSize);
    // Templates of the drawn lines: under water, and in the other worlds.
    static constexpr const char* UnderwaterLineTemplate = "prefabs/DrawLineUnderwater";
    static constexpr const char* LineTemplate = "prefabs/DrawLine";

    // Builds the scene; `app` is the application-wide container (it must outlive the scene).
    // `editHints`: the designers' hint-authoring mode, strokes stay where they are drawn and the
    // level never starts moving.
    static void Build(Scene& scene, DiContainer* app, bool editHints = false);
    // Screen position (pixels) of the space joystick's knob at rest; (0, 0) if none.
    static Vec2 JoystickScreenCenter(const Scene& scene);
    // Screen position (pixels) of the centre of a move button of a built scene; (0, 0) if none.
    static Vec2 MoveButtonScreenCenter(const Scene& scene, DurectionTruck dir);
};

}  // namespace lh

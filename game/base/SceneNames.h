#pragma once
// The names of the game's scenes, as registered with the engine and passed to the scene loader.

namespace lh {

struct SceneNames {
    // The lobby, where the game opens and every way home leads.
    static constexpr const char* StartScene = "StartScene";
    // The world map.
    static constexpr const char* WorldsScene = "WorldsScene";
    // The level selection slider of the current world.
    static constexpr const char* LevelsScene = "LevelsScene";
    // Play of one level.
    static constexpr const char* GameLevelScene = "GameLevelScene";
    // The garage.
    static constexpr const char* ConstructorScene = "ConstructorScene";
    // The test drive of the current blueprint.
    static constexpr const char* VehicleDriveScene = "VehicleDriveScene";
    // The level editor (from the developer panel or the command line).
    static constexpr const char* EditorScene = "EditorScene";
};

}  // namespace lh

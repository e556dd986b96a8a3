#pragma once
// Builds the level to play: one copy of its template when the level settings list one,
// otherwise the shapes of the legacy level resource, one shape per frame so that a large
// level does not stall a frame.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/base/LevelsWorlds.h"
#include "game/level/GameLevel.h"
#include "game/level/PlayLevelLoad.h"

namespace lh {

class LevelsSettings;
class Resources;
class Scene;

class PlayLevelBuilder {
public:
    // Folder of the legacy level resources.
    static constexpr const char* LegacyFolder = "Levels/";

    // All three must outlive the builder; objects are created in `scene`.
    PlayLevelBuilder(const LevelsSettings& settings, Resources& resources, Scene& scene);

    // Completes with the template level's root, with an empty level for a legacy level, or
    // as failed when the level resource is missing or is not a level.
    Task<PlayLevelLoad> LoadLevel(int levelNumber, LevelsWorlds world);
    // Plays the legacy level stored in this file (outside the assets; its shapes name templates
    // of the assets) in place of whatever number is asked for.
    void SetLevelFile(std::filesystem::path file) { _levelFile = std::move(file); }

    // Number added to a legacy level's number: underwater 1000, space 2000, sQuest 4000.
    static int WorldOffset(LevelsWorlds world);
    // "Level" followed by the level number plus the world's offset.
    static std::string LegacyResourceName(int levelNumber, LevelsWorlds world);

private:
    Task<PlayLevelLoad> CreateShapes(GameLevel level);

    const LevelsSettings& _settings;
    Resources& _resources;
    Scene& _scene;
    std::optional<std::filesystem::path> _levelFile;
};

}  // namespace lh

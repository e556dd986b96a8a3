/*
 * Turns a level number and world into scene objects and reports the outcome through a task. A
 * level file set beforehand takes precedence, then a template entry from the settings, then the
 * legacy resource. Templates and failed loads answer with a finished task, while legacy shapes are
 * created by a scene routine that completes the task after the last one.
 */
#include "game/level/PlayLevelBuilder.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/level/LevelsSettings.h"

namespace lh {
namespace {

// One shape per frame, each after a wait of its own.
Routine CreateShapesOverFrames(GameLevel level, Resources* resources, Scene* scene,
                               TaskCompletion<PlayLevelLoad> done) {
    // The routine owns its copy of the level, so the list survives the waits; resources and scene
    // are bare pointers and must outlive it. A level without shapes completes without waiting for
    // a frame.
    for (const StaticShape& shape : level.levelShapes) {
        co_await NextFrame{};
        // A shape whose template is missing is logged and skipped; the load still ends as a
        // success.
        shape.Clone(*resources, *scene);
    }
    done.SetResult({});
}

}  // namespace

PlayLevelBuilder::PlayLevelBuilder(const LevelsSettings& settings, Resources& resources, Scene& scene)
    : _settings(settings), _resources(resources), _scene(scene) {}

Task<PlayLevelLoad> PlayLevelBuilder::LoadLevel(int levelNumber, LevelsWorlds world) {
    if (_levelFile) {
        // A bare file name has an empty parent path, which becomes the current folder. This folder
        // serves only to read the level; the shapes still take their templates from _resources.
        Resources folder(_levelFile->parent_path().empty() ? "." : _levelFile->parent_path());
        GameLevel level;
        if (!GameLevel::Load(folder, _levelFile->filename().string(), level))
            return Task<PlayLevelLoad>::FromResult({true, {}});
        return CreateShapes(std::move(level));
    }
    if (const GameLevelSettings* entry = _settings.GetLevel(world, levelNumber)) {
        std::shared_ptr<const Prefab> prefab = _resources.LoadPrefab(entry->LevelPrefab);
        GameObject* root = prefab ? Instantiate(*prefab, _scene) : nullptr;
        PlayLevel* level = root ? root->GetComponent<PlayLevel>() : nullptr;
        if (!level) {
            Log::Error(Cat("Level template ", entry->LevelPrefab, " cannot be built or has no PlayLevel"));
            return Task<PlayLevelLoad>::FromResult({true, {}});
        }
        return Task<PlayLevelLoad>::FromResult({false, level});
    }
    GameLevel level;
    if (!GameLevel::Load(_resources, LegacyFolder + LegacyResourceName(levelNumber, world), level))
        return Task<PlayLevelLoad>::FromResult({true, {}});
    return CreateShapes(std::move(level));
}

Task<PlayLevelLoad> PlayLevelBuilder::CreateShapes(GameLevel level) {
    // The routine keeps its own copy of done, through which it completes the task returned here.
    TaskCompletion<PlayLevelLoad> done;
    _scene.Routines().Start(CreateShapesOverFrames(std::move(level), &_resources, &_scene, done), nullptr);
    return done.GetTask();
}

// Offsets keep the worlds' resource names apart only while numbers stay within the gaps:
// underwater 1001 would give 2001, the same as space 1. Worlds without a case share the names of
// simple.
int PlayLevelBuilder::WorldOffset(LevelsWorlds world) {
    switch (world) {
        case LevelsWorlds::simple:
            return 0;
        case LevelsWorlds::underwater:
            return 1000;
        case LevelsWorlds::space:
            return 2000;
        case LevelsWorlds::sQuest:
            return 4000;
        default:
            return 0;
    }
}

std::string PlayLevelBuilder::LegacyResourceName(int levelNumber, LevelsWorlds world) {
    // Level 7 of space gives "Level2007", which LoadLevel looks up as "Levels/Level2007".
    return Cat("Level", levelNumber + WorldOffset(world));
}

}  // namespace lh

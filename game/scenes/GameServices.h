#pragma once
// What the game needs for the whole run: the assets, the component registry, the designer
// settings, the stores in the data directory and the player model, bound in the
// application-wide container that every scene's container falls back to.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/Durability.h"

namespace lh {

class ComponentRegistry;
class DiContainer;
class EncryptedStore;
class KeyBindings;
class Engine;
class LevelsSettings;
class PlainStore;
class PlayerGameModel;
class PrefsSaveLoad;
class Resources;
struct GameLevelsSettings;
struct SkinsSettings;
struct VehicleConstructorSettings;
struct VehiclePartsFactorySettings;

class GameServices {
public:
    // The database of the last good copy of the player model, beside the main one.
    static constexpr std::string_view OutsideCopyFileName = "save-copy.sqlite";

    explicit GameServices(const std::filesystem::path& assetsRoot);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Reads the settings, opens the stores in the data directory (which must exist), loads the
    // player model, binds everything and hands the engine its resources and registry. False
    // (logged) when the game's content cannot be loaded. Durability::None for a directory that
    // is deleted after the run: then nothing there is synced to disk.
    bool Start(Engine& engine, const std::string& dataDirectory,
               Durability durability = Durability::PowerLoss);
    // Registers the scenes this module builds: "GameLevelScene", the test drive
    // "VehicleDriveScene" and the level editor "EditorScene", whose level file lives in the data
    // directory.
    // `editHints` builds the level scene in the hint-authoring mode.
    void RegisterScenes(Engine& engine, bool editHints = false);
    static constexpr const char* EditorLevelFileName = "editor-level.json";
    // Takes the engine's services back (before the engine goes).
    void Stop(Engine& engine);

    DiContainer& Container() { return *_container; }
    PlayerGameModel& Player() { return *_player; }
    Resources& GetResources() { return *_resources; }
    const LevelsSettings& Levels() const { return *_levelsSettings; }

private:
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<ComponentRegistry> _registry;
    std::unique_ptr<LevelsSettings> _levelsSettings;
    std::unique_ptr<GameLevelsSettings> _gameLevelsSettings;
    std::unique_ptr<VehicleConstructorSettings> _constructorSettings;
    std::unique_ptr<VehiclePartsFactorySettings> _partsSettings;
    std::unique_ptr<SkinsSettings> _skinsSettings;
    std::unique_ptr<KeyBindings> _keyBindings;
    std::unique_ptr<PlainStore> _plainStore;
    std::unique_ptr<EncryptedStore> _saveStore;
    std::unique_ptr<PrefsSaveLoad> _saveLoad;
    std::unique_ptr<EncryptedStore> _copyStore;
    std::unique_ptr<PrefsSaveLoad> _copyLoad;
    std::unique_ptr<PlayerGameModel> _player;
    std::unique_ptr<DiContainer> _container;
    // Where the editor's level file goes.
    std::string _dataDirectory;
};

}  // namespace lh

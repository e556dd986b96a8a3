/*
 * Creates and owns the game's long-lived settings, stores and player model, and gathers them in
 * one container that the scene builders receive. Start does the main work in a fixed order: it
 * publishes the resources on the engine, loads the settings, opens the stores and then loads the
 * player on top of both. RegisterScenes comes after it, because the editor's level path is made
 * from the data directory that Start remembers. Stop takes the published services back from the
 * engine, and the destructor detaches the static PlayerData from the store owned here.
 */
#include "game/scenes/GameServices.h"

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PlainStore.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/VehicleConstructorSettings.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/level/GameLevelsSettings.h"
#include "game/level/LevelsSettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/PrefsSaveLoad.h"
#include "game/progress/SkinsSettings.h"
#include "game/base/SceneNames.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/scenes/GameComponents.h"
#include "game/scenes/EditorScene.h"
#include "game/scenes/GameLevelScene.h"
#include "game/scenes/VehicleDriveScene.h"
#include "game/services/KeyBindings.h"

namespace lh {

GameServices::GameServices(const std::filesystem::path& assetsRoot)
    : _resources(std::make_unique<Resources>(assetsRoot)),
      _registry(std::make_unique<ComponentRegistry>()),
      _levelsSettings(std::make_unique<LevelsSettings>()),
      _gameLevelsSettings(std::make_unique<GameLevelsSettings>()),
      _constructorSettings(std::make_unique<VehicleConstructorSettings>()),
      _partsSettings(std::make_unique<VehiclePartsFactorySettings>()),
      _skinsSettings(std::make_unique<SkinsSettings>()),
      _container(std::make_unique<DiContainer>()) {
    // Must precede Start, which passes this registry to the loader of the vehicle parts.
    RegisterGameComponents(*_registry);
}

GameServices::~GameServices() {
    // The store exists only once Start has got that far, so an object that never did leaves
    // PlayerData alone. The members are still alive in this body, so the pointer is cleared before
    // the store goes.
    if (_plainStore) PlayerData::SetStore(nullptr);
}

// False means that settings or their bindings failed; the two engine services are already set by
// then, and Stop withdraws them. A save directory that cannot be written is no failure.
bool GameServices::Start(Engine& engine, const std::string& dataDirectory, Durability durability) {
    engine.SetService<Resources>(_resources.get());
    engine.SetService<ComponentRegistry>(_registry.get());
    Resources& r = *_resources;
    // The chain stops at the first failure, leaving the later settings unloaded.
    const bool loaded = LoadSettings(r, "settings/LevelsSettings", *_levelsSettings) &&
                        LoadSettings(r, "settings/GameLevelsSettings", *_gameLevelsSettings) &&
                        LoadSettings(r, "settings/VehicleConstructorSettings", *_constructorSettings) &&
                        LoadSettings(r, "settings/SkinsSettings", *_skinsSettings) &&
                        VehiclePartsFactorySettings::Load(
                            r, *_registry, "settings/VehiclePartsFactorySettings", *_partsSettings);
    if (!loaded || _constructorSettings->Contents.empty()) {
        Log::Error("The game's settings cannot be loaded");
        return false;
    }
    DiContainer& c = *_container;
    if (!_levelsSettings->InstallBindings(c)) return false;
    c.BindInstance(_gameLevelsSettings.get());
    c.BindInstance(_constructorSettings.get());
    // Points into the object bound just above, so it is valid only as long as that object.
    c.BindInstance(&_constructorSettings->Contents);
    c.BindInstance(_partsSettings.get());
    c.BindInstance(_skinsSettings.get());

    // The keyboard as the player bound it; the settings dialog lists it.
    _keyBindings = std::make_unique<KeyBindings>(KeyBindings::Load(dataDirectory));
    engine.input().SetKeyMap(_keyBindings->KeyMap());
    c.BindInstance(_keyBindings.get());

    // The older game's records live in the plain store; the first run migrates them.
    _dataDirectory = dataDirectory;
    // None stays None and every other level becomes Crash here, while the two encrypted stores get
    // the caller's level unchanged.
    _plainStore = std::make_unique<PlainStore>(
        dataDirectory, durability == Durability::None ? Durability::None : Durability::Crash);
    PlayerData::SetStore(_plainStore.get());
    c.BindInstance(_plainStore.get());
    // A damaged key file is kept aside for a new key: the game stays playable, and what was
    // sealed with the old key is kept unread.
    _saveStore = std::make_unique<EncryptedStore>(dataDirectory, std::string_view{}, EncryptedStore::FileName,
                                                  EncryptedStore::DamagedKey::Replace, durability);
    _saveLoad = std::make_unique<PrefsSaveLoad>(*_saveStore);
    // The last good copy lives in a file of its own as well, so losing the main file loses no
    // completed level.
    _copyStore = std::make_unique<EncryptedStore>(dataDirectory, std::string_view{}, OutsideCopyFileName,
                                                  EncryptedStore::DamagedKey::Disable, durability);
    _copyLoad = std::make_unique<PrefsSaveLoad>(*_copyStore);
    _player = std::make_unique<PlayerGameModel>(*_saveLoad, _constructorSettings->Contents,
                                                _gameLevelsSettings.get());
    // Set before Initialize, so the copy is already known during the first load.
    _player->SetOutsideCopy(_copyLoad.get());
    _player->Initialize();
    if (_saveStore->IsReadOnly() || !_saveStore->IsPersistent())
        Log::Warning(Cat("The progress in ", dataDirectory,
                         " cannot be saved (the directory cannot be written); it is shown, and what is "
                         "won in this run is kept only until the game ends"));
    // Bound under the interface; the copy's loader is not bound and is handed only to the player
    // model.
    c.BindInstance<ISaveLoad>(_saveLoad.get());
    c.BindInstance(_player.get());
    // The initialize pass loads the model a second time; on the very first run that load is
    // where the garage comes into existence.
    c.InitializeAll();
    // Bound after the initialize pass because the garage may not exist earlier; a model that is
    // still null stays unbound.
    if (_player->GarageModel) c.BindInstance(_player->GarageModel);
    if (_player->InventoryModel) c.BindInstance(_player->InventoryModel);
    return true;
}

// The builders run later and hold a raw pointer to the container, so this object must outlive
// their use.
void GameServices::RegisterScenes(Engine& engine, bool editHints) {
    DiContainer* container = _container.get();
    engine.scenes().Register(GameLevelScene::Name, [container, editHints](Scene& scene) {
        GameLevelScene::Build(scene, container, editHints);
    });
    // Computed once and copied into the builder, so a later change of directory would not reach
    // it.
    const std::filesystem::path levelFile = std::filesystem::path(_dataDirectory) / EditorLevelFileName;
    engine.scenes().Register(SceneNames::EditorScene, [container, levelFile](Scene& scene) {
        EditorScene::Build(scene, container, levelFile);
    });
    engine.scenes().Register(VehicleDriveScene::Name,
                             [container](Scene& scene) { VehicleDriveScene::Build(scene, container); });
}

// Each service is cleared only if it is still this object's own, so one set by somebody else
// survives. The scene registrations stay.
void GameServices::Stop(Engine& engine) {
    if (engine.GetService<Resources>() == _resources.get()) engine.SetService<Resources>(nullptr);
    if (engine.GetService<ComponentRegistry>() == _registry.get())
        engine.SetService<ComponentRegistry>(nullptr);
}

}  // namespace lh

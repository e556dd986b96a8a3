#include "game/scenes/GameApplication.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/navigation/SystemsInstaller.h"
#include "game/scenes/GameServices.h"
#include "game/scenes/NavigationScenes.h"

namespace lh {

GameApplication::GameApplication(Engine& engine, GameApplicationOptions options)
    : _engine(engine), _options(std::move(options)) {
    _services = std::make_unique<GameServices>(_options.assetsRoot);
    _systems = std::make_unique<SystemsInstaller>(
        engine, _services->GetResources(),
        SystemsOptions{_options.dataDirectory, _options.language, _options.analyticsEnabled});
}

GameApplication::~GameApplication() {
    // The scene's controllers let go of the application-wide services while those still exist.
    _engine.scene().Unload();
    _services->Stop(_engine);
}

bool GameApplication::Start() {
    if (!_systems->Load()) return false;
    // The systems bind first: their initialize calls run before the player model's second one.
    _systems->Install(_services->Container());
    if (!_services->Start(_engine, _options.dataDirectory)) return false;
    _services->RegisterScenes(_engine, _options.editHints);
    if (_options.editHints) Log::Info("Hint authoring on: strokes in levels stay where they are drawn");
    NavigationScenes::Register(_engine.scenes(), &_services->Container(), _options.developer);
    if (_options.developer) Log::Info("Developer panel on: F12 in the lobby");
    return true;
}

DiContainer& GameApplication::Container() {
    return _services->Container();
}

}  // namespace lh

#pragma once
// The game for one run of the program: the application-wide services (scene loader, analytics,
// sound, texts, worlds settings, then the settings, stores and player model of GameServices) in
// one container, and every scene registered. The program then loads FirstScene.
#include <filesystem>
#include <memory>
#include <string>

#include "game/base/SceneNames.h"

namespace lh {

class DiContainer;
class Engine;
class GameServices;
class SystemsInstaller;

// How the game runs.
struct GameApplicationOptions {
    std::filesystem::path assetsRoot;
    // An existing directory for the saved data.
    std::string dataDirectory;
    // Language code (--lang); empty: the system's.
    std::string language;
    // Off: analytics events are checked but not recorded.
    bool analyticsEnabled = true;
    // The lobby's developer panel (F12: coins, all worlds, all levels); the program turns it on
    // with --dev or in a debug build, never in the game a player runs.
    bool developer = false;
    // The designers' hint-authoring mode in levels (--edit-hints): strokes stay kinematic and
    // the level never unfreezes.
    bool editHints = false;
};

class GameApplication {
public:
    // The lobby, where the game opens and every way home leads.
    static constexpr const char* FirstScene = SceneNames::StartScene;

    // The engine must outlive the application; so must the engine's AudioDevice service, if any.
    GameApplication(Engine& engine, GameApplicationOptions options);
    // Unloads the active scene (its controllers hold the services), then hands the engine's
    // services back.
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Loads the content, installs and initializes the services, registers the scenes. False
    // (logged) when the game's content cannot be loaded.
    bool Start();

    DiContainer& Container();

private:
    Engine& _engine;
    GameApplicationOptions _options;
    // Declared first so it goes last: the services it made live in the container of _services.
    std::unique_ptr<SystemsInstaller> _systems;
    std::unique_ptr<GameServices> _services;
};

}  // namespace lh

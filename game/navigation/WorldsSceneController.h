#pragma once
// Starts the world map: counts the stars of the solved levels of every world on the map, opens
// each closed world whose threshold is reached, shows every world's progress (an open world its
// own stars, a world without levels "coming soon": such a world never opens), and leads to the
// level slider of a chosen open world or back to the lobby.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class ISceneLoader;
class PlayerGameModel;
class WorldIcon;
class WorldsSceneUI;
struct GameLevelsSettings;
struct WorldsSettings;

class WorldsSceneController : public IInitializable, public IDisposable {
public:
    // The screen is held weakly; the rest must outlive the controller.
    WorldsSceneController(WorldsSceneUI& ui, PlayerGameModel& playerGameModel, ISceneLoader& sceneLoader,
                          const WorldsSettings& worldsSettings, const GameLevelsSettings& levelsSettings);

    void Initialize() override;
    // Unsubscribes from the icons and the back button.
    void Dispose() override;

    // The star total counted at initialization.
    int PlayerStars() const { return _playerStars; }

private:
    void WorldSelected(WorldIcon* icon);
    void Back();

    Ref<WorldsSceneUI> _ui;
    PlayerGameModel& _playerGameModel;
    ISceneLoader& _sceneLoader;
    const WorldsSettings& _worldsSettings;
    const GameLevelsSettings& _levelsSettings;
    int _playerStars = 0;
    std::vector<std::pair<Ref<WorldIcon>, Event<WorldIcon*>::Id>> _selectHandlers;
    Event<>::Id _backHandler = 0;
};

}  // namespace lh

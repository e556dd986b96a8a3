#pragma once
// The offer to open the next world from a won level of simple: when the win lifts the stars of
// simple to or past underwater's threshold from below, the win dialog shows the offer panel;
// its play button opens underwater and starts its first level.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class GameController;
class GameUIHandle;
class ISceneLoader;
class LevelProgressControllerUI;
class PlayLevel;
class PlayerGameModel;
class WorldOpenProgressUI;
struct WorldSettings;
struct WorldsSettings;

class WorldOpenProgressController : public IInitializable, public IDisposable {
public:
    // The scene objects are held weakly; the rest must outlive the controller. The level gifts'
    // controller (null without gifts) tells which levels carry a gift: those show no offer.
    WorldOpenProgressController(PlayerGameModel& playerGameModel, const WorldsSettings& worldsSettings,
                                GameController& gameController, GameUIHandle& gameUI,
                                ISceneLoader& sceneLoader, const LevelProgressControllerUI* gifts = nullptr);

    // Listens to the level's win.
    void Initialize() override;
    void Dispose() override;

    // The offer panel once created, or null.
    WorldOpenProgressUI* Panel() const { return _panel.Get(); }

private:
    void LevelDone(PlayLevel* level, int starsByLevel);
    Routine ShowOffer(WorldOpenProgressUI* panel, const WorldSettings* target, int allStars,
                      int starsByLevel);
    void OpenWorld();

    PlayerGameModel& _playerGameModel;
    const WorldsSettings& _worldsSettings;
    Ref<GameController> _gameController;
    Ref<GameUIHandle> _gameUI;
    ISceneLoader& _sceneLoader;
    const LevelProgressControllerUI* _gifts;
    Ref<WorldOpenProgressUI> _panel;
    Event<PlayLevel*, int>::Id _levelDoneHandler = 0;
    Event<>::Id _playHandler = 0;
};

}  // namespace lh

#pragma once
// Runs one level of the level scene: prepares the scene for the current world, has the level
// built, reports its start, and when the cargo has stayed in the target through the
// countdown confirms the win, records it in the player model (which pays stars and coins and
// moves on to the next level) and opens the win dialog. Also freezes time, restarts the level
// and shows the level's help picture.
#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/EventNames.h"
#include "game/base/LevelsWorlds.h"
#include "game/base/Singleton.h"
#include "game/drawing/LensCamera.h"

namespace lh {

class Cargo;
class GameUIHandle;
class ISceneLoader;
class LevelVehicle;
class PlayLevel;
class PlayLevelBuilder;
class PlayerGameModel;
class WinDialog;
class WorldPlaySpecific;
struct ContentUISettings;
struct PlayLevelLoad;

class GameController : public Singleton<GameController> {
public:
    static constexpr std::string_view eEndTheGame = EventNames::eEndTheGame;
    // The magnifier lens's lock, which the lens below the level owns; the level leaves it on.
    static inline bool& lockMagnifier = LensCamera::lockMagnifier;
    // The world the star rules look at; the level flow never changes it.
    static inline LevelsWorlds curWorld = LevelsWorlds::simple;
    // The star counter of the running level.
    static inline int countStars = 0;

    // The level was built; none for a legacy level.
    Event<PlayLevel*> OnLevelBuild;
    // The level was won, with its template (none for a legacy level) and its stars.
    Event<PlayLevel*, int> OnLevelDone;

    // Set by the cargo when it starts.
    Ref<Cargo> cargo;
    Ref<WinDialog> winDialog;
    // The help picture's object.
    Ref<GameObject> helpDialog;
    // The cargo left the target since the countdown began.
    bool isDropTarget = false;
    // The help picture may no longer open.
    bool lockHelpDialog = false;
    // Objects shown only in their own world.
    std::vector<Ref<WorldPlaySpecific>> worldPlaySpecific;

    // Hands in the collaborators (all must outlive the controller; contents may be null) and
    // runs the creation step: empties the event bus and shows the current world's objects.
    void Construct(PlayerGameModel* playerGameModel, PlayLevelBuilder* playLevelBuilder,
                   LevelVehicle* levelVehicle, GameUIHandle* gameUI,
                   const std::vector<ContentUISettings>* contents, ISceneLoader* sceneLoader);

    PlayLevel* CurrentLevel() const;
    LevelVehicle* GetLevelVehicle() const;
    // The win was confirmed.
    bool IsLevelDone() const { return _isLevelDone; }
    // The level could not be built (logged); the level does not start.
    bool LevelLoadFailed() const { return _levelLoadFailed; }

    // Time scale 0 (physics, game timers and routines stop) and back to 1.
    void Freeze();
    void UnFreeze();
    // Reports the failed level and has the scene loader load the scene again.
    void Restart();
    // Shows or hides the help picture and locks drawing meanwhile; not while drawing or after the win.
    void ShowHelpDialog(bool show);
    // Bonus coins of the player's cargo skin (first content list that has it), else 0.
    int CargoCoins() const;

    // Bus listeners.
    void OnTarget(const std::any& arg);
    void OnDropTarget(const std::any& arg);
    void OnStopDraw(const std::any& arg);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelLoaded(const PlayLevelLoad& result, double startedAt);
    void ReportLevelStart() const;
    Routine EndTheGame();

    PlayerGameModel* _playerGameModel = nullptr;
    PlayLevelBuilder* _playLevelBuilder = nullptr;
    Ref<LevelVehicle> _levelVehicle;
    Ref<GameUIHandle> _gameUI;
    const std::vector<ContentUISettings>* _contents = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    Ref<PlayLevel> _currentLevel;
    bool _isLevelDone = false;
    bool _levelLoadFailed = false;
    bool _subscribed = false;
};

}  // namespace lh

/*
 * Drives a level from scene setup to reward. Construct has to run before Start, because it clears
 * the bus that Start subscribes to and supplies the model and builder. Start either reports a
 * level whose truck is already in the scene or loads one, which OnLevelLoaded then publishes. A
 * target event starts the EndTheGame routine, which waits out the cargo's countdown; isDropTarget
 * is the shared flag by which a drop during that wait voids the win. Once _isLevelDone is set the
 * win is final.
 */
#include "game/level/play/GameController.h"

#include "engine/core/Assert.h"
#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/LegacyAnalytics.h"
#include "game/base/EventManager.h"
#include "game/base/ISceneLoader.h"
#include "game/constructor/ContentUISettings.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/PlayLevel.h"
#include "game/level/PlayLevelBuilder.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/LevelDoneTimer.h"
#include "game/level/play/Screenshoot.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WinDialog.h"
#include "game/level/play/WorldPlaySpecific.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/SoundManager.h"
#include "game/vehicle/LevelVehicle.h"

namespace lh {

void GameController::Construct(PlayerGameModel* playerGameModel, PlayLevelBuilder* playLevelBuilder,
                               LevelVehicle* levelVehicle, GameUIHandle* gameUI,
                               const std::vector<ContentUISettings>* contents, ISceneLoader* sceneLoader) {
    LH_ASSERT(playerGameModel);
    LH_ASSERT(playLevelBuilder);
    LH_ASSERT(levelVehicle);
    LH_ASSERT(gameUI);
    LH_ASSERT(sceneLoader);
    _playerGameModel = playerGameModel;
    _playLevelBuilder = playLevelBuilder;
    _levelVehicle = levelVehicle;
    _gameUI = gameUI;
    _contents = contents;
    _sceneLoader = sceneLoader;

    // Earlier subscriptions are dropped here, so whatever must hear events has to subscribe after
    // this call.
    EventManager::Clear();
    // Without a model the scene is laid out as for the simple world: joystick hidden, horizontal
    // input shown.
    const LevelsWorlds w = _playerGameModel ? _playerGameModel->CurrentWorld() : LevelsWorlds::simple;
    if (_gameUI) {
        if (GameObject* joystick = _gameUI->JoystickInput()) joystick->SetActive(w == LevelsWorlds::space);
        if (GameObject* horizontal = _gameUI->HorizontalInput())
            horizontal->SetActive(w != LevelsWorlds::space);
    }
    for (const Ref<WorldPlaySpecific>& specific : worldPlaySpecific)
        if (specific) specific->gameObject().SetActive(specific->World == w);
}

PlayLevel* GameController::CurrentLevel() const {
    return _currentLevel.Get();
}

LevelVehicle* GameController::GetLevelVehicle() const {
    return _levelVehicle.Get();
}

void GameController::Start() {
    // Time scale belongs to the engine, and Restart does not reset it; a level reloaded while
    // frozen would otherwise begin at 0.
    engine().time().SetTimeScale(1);
    // A device able to show the lens picture could unlock it here; the level keeps it locked.
    lockMagnifier = true;
    EventManager::Subscribe(EventNames::eOnTarget, {this, &GameController::OnTarget});
    EventManager::Subscribe(EventNames::eOnDropTarget, {this, &GameController::OnDropTarget});
    EventManager::Subscribe(EventNames::eOnstopDraw, {this, &GameController::OnStopDraw});
    // OnDestroy checks this flag, so a controller destroyed before its Start leaves the bus alone.
    _subscribed = true;
    lockHelpDialog = false;
    // A truck already present means there is nothing to build: OnLevelBuild is not raised and
    // CurrentLevel stays empty.
    if (Truck::instance(scene())) {
        ReportLevelStart();
        return;
    }
    if (!_playerGameModel || !_playLevelBuilder) {
        Log::Error("GameController: no player model or level builder; the level is not built");
        _levelLoadFailed = true;
        return;
    }
    const double startedAt = engine().time().RealtimeSinceStartup();
    // The callback may run after the controller is destroyed, so it tests this Ref instead of
    // relying on a bare this.
    const Ref<GameController> self(this);
    _playLevelBuilder->LoadLevel(_playerGameModel->CurrentLevel, _playerGameModel->CurrentWorld())
        .Then([self, startedAt](const PlayLevelLoad& result) {
            if (self) self->OnLevelLoaded(result, startedAt);
        });
}

void GameController::OnLevelLoaded(const PlayLevelLoad& result, double startedAt) {
    const LevelsWorlds world = _playerGameModel->CurrentWorld();
    const int level = _playerGameModel->CurrentLevel;
    // A shape whose numbers the physics refused is left out of the world: the level is not
    // what it was made to be.
    const PhysicsWorld* physics = scene().FindSystem<PhysicsWorld>();
    // A scene without a physics system counts as zero refusals. Otherwise a single refused shape
    // fails the level, even when the builder itself reported success.
    const int refused = physics ? physics->Refusals() : 0;
    if (result.failed || refused > 0) {
        if (refused > 0)
            Log::Error(Cat("Level ", level, ": ", refused, " of its bodies or shapes were refused"));
        Log::Error(Cat("Level ", level, " of world ", AnalyticsEvents::WorldName(world), " failed to load"));
        _levelLoadFailed = true;
        return;
    }
    // Stored before the event is raised, so a listener that asks for CurrentLevel already gets the
    // new level.
    _currentLevel = result.level;
    AnalyticsEvents::LevelLoaded(world, level,
                                 static_cast<float>(engine().time().RealtimeSinceStartup() - startedAt));
    OnLevelBuild(_currentLevel.Get());
    ReportLevelStart();
}

void GameController::ReportLevelStart() const {
    if (_playerGameModel)
        AnalyticsEvents::LevelStart(_playerGameModel->CurrentWorld(), _playerGameModel->CurrentLevel);
}

void GameController::OnDestroy() {
    if (!_subscribed) return;
    EventManager::Unsubscribe(EventNames::eOnTarget, {this, &GameController::OnTarget});
    EventManager::Unsubscribe(EventNames::eOnDropTarget, {this, &GameController::OnDropTarget});
    EventManager::Unsubscribe(EventNames::eOnstopDraw, {this, &GameController::OnStopDraw});
}

void GameController::OnTarget(const std::any&) {
    // A confirmed win always completes: the cargo leaving and coming back during the wait
    // before the rewards must not stop the finishing steps.
    if (_isLevelDone) return;
    // Another target event begins the countdown afresh; stopping the earlier routine first keeps
    // two of them from both reaching the rewards.
    StopAllRoutines();
    StartRoutine(EndTheGame());
}

void GameController::OnDropTarget(const std::any&) {
    // Only raises the flag; EndTheGame reads it through the countdown's predicate and once more
    // when the wait is over.
    isDropTarget = true;
}

void GameController::OnStopDraw(const std::any&) {
    SoundManager::PlaySound(SoundManager::lineDone());
    AnalyticsEvents::LineDrawn();
}

Routine GameController::EndTheGame() {
    if (_isLevelDone) co_return;
    // Cleared before the wait, since a drop left over from an earlier attempt would void this one.
    isDropTarget = false;
    LevelDoneTimer* timer = cargo ? cargo->GetLevelDoneTimer() : nullptr;
    if (!timer) {
        Log::Error("GameController: the cargo has no countdown; the win cannot be confirmed");
        co_return;
    }
    SoundManager::PlaySound(SoundManager::timerTick());
    co_await timer->StartCount([this] { return isDropTarget; });
    // The countdown is over either way: its tick stops.
    SoundManager::StopSounds();
    // A drop ends only this attempt: _isLevelDone is still false, so the next target event starts
    // a new countdown.
    if (isDropTarget) co_return;

    _isLevelDone = true;
    if (cargo)
        if (GameObject* vfx = cargo->VfxDone()) {
            // Turned back to zero before it is activated, so the effect starts upright whatever
            // angle it had.
            vfx->transform().SetRotation(0);
            vfx->SetActive(true);
        }
    Screenshoot* screenshoot = Screenshoot::instance(scene());
    // The picture is requested now, before the win dialog can cover the level, and is shown only
    // after the wait below.
    if (screenshoot) screenshoot->grab = true;
    SoundManager::PlaySound(SoundManager::levelDone());
    if (_playerGameModel) LegacyAnalytics::EventEndLevel(_playerGameModel->CurrentLevel);
    if (DrawLineManager* drawing = DrawLineManager::instance(scene())) drawing->SetLockInput(true);

    co_await WaitSeconds{1};

    lockHelpDialog = true;
    EventManager::SetEvent(eEndTheGame);
    // Looked up again because the pointer taken before the wait may no longer be valid.
    if (Screenshoot* s = Screenshoot::instance(scene())) s->ShowScreenshoot();
    if (!_playerGameModel) co_return;
    // Level and world are read before CurrentLevelDone moves the model on; read afterwards, a won
    // level 7 would reach the win dialog as 8.
    const int level = _playerGameModel->CurrentLevel;
    const LevelsWorlds world = _playerGameModel->CurrentWorld();
    const LevelGain gain = _playerGameModel->CurrentLevelDone(countStars, CargoCoins());
    AnalyticsEvents::LevelComplete(countStars,
                                   static_cast<int>(_playerGameModel->SolvedLevels.SolvedLevels.size()));
    AnalyticsEvents::CoinsSource(gain.coins, AnalyticsEvents::ItemLevel, AnalyticsEvents::WorldName(world));
    AnalyticsEvents::StarsSource(gain.stars, AnalyticsEvents::ItemLevel, AnalyticsEvents::WorldName(world));
    // Raised after the model has recorded the win, so listeners see the progress already updated.
    OnLevelDone(_currentLevel.Get(), countStars);
    if (winDialog) winDialog->Show(countStars, level, gain.coins);
}

int GameController::CargoCoins() const {
    if (!_contents || !_playerGameModel) return 0;
    const std::string& name = _playerGameModel->PlayerSkinsModel.CurrentCargo;
    // The first match ends the search: a skin listed with 10 coins in one list and 20 in a later
    // one gives 10.
    for (const ContentUISettings& content : *_contents)
        if (const ContentGroupItemUISettings* item = content.GetItem(PartType::Cargo, name)) {
            Log::Debug(Cat("CargoCoins ", item->BonusCoins));
            return item->BonusCoins;
        }
    return 0;
}

void GameController::Freeze() {
    engine().time().SetTimeScale(0);
}

void GameController::UnFreeze() {
    engine().time().SetTimeScale(1);
}

void GameController::Restart() {
    AnalyticsEvents::LevelFail("Restart");
    if (_sceneLoader) _sceneLoader->LoadScene(scene().Name());
}

void GameController::ShowHelpDialog(bool show) {
    DrawLineManager* drawing = DrawLineManager::instance(scene());
    // The guard covers hiding as well as showing. A refused call also leaves the drawing lock
    // untouched, so it cannot release the lock set at the win.
    if (lockHelpDialog || (drawing && drawing->inDraw())) return;
    if (helpDialog) helpDialog->SetActive(show);
    if (drawing) drawing->SetLockInput(show);
}

}  // namespace lh

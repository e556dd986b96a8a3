/*
 * Waits for one win in the simple world, decides whether to offer the underwater world, and shows
 * the offer inside the win dialog. LevelDone makes all the checks and creates the panel, then
 * starts ShowOffer as a routine, which fills the panel and connects its play button to OpenWorld.
 * OpenWorld unlocks the world, saves and loads the game scene. The scene objects and the panel are
 * weak references, looked up again at each stage because the scene can go away in between.
 */
#include "game/navigation/WorldOpenProgressController.h"

#include <algorithm>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/WinDialog.h"
#include "game/navigation/WorldOpenProgressUI.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

WorldOpenProgressController::WorldOpenProgressController(PlayerGameModel& playerGameModel,
                                                         const WorldsSettings& worldsSettings,
                                                         GameController& gameController, GameUIHandle& gameUI,
                                                         ISceneLoader& sceneLoader)
    : _playerGameModel(playerGameModel),
      _worldsSettings(worldsSettings),
      _gameController(&gameController),
      _gameUI(&gameUI),
      _sceneLoader(sceneLoader) {}

void WorldOpenProgressController::Initialize() {
    if (GameController* controller = _gameController.Get())
        _levelDoneHandler =
            controller->OnLevelDone.Add([this](PlayLevel* level, int stars) { LevelDone(level, stars); });
}

// The scene objects may already be gone here, and then there is nothing to detach from.
void WorldOpenProgressController::Dispose() {
    if (GameController* controller = _gameController.Get()) controller->OnLevelDone.Remove(_levelDoneHandler);
    if (WorldOpenProgressUI* panel = _panel.Get()) panel->OnPlay.Remove(_playHandler);
}

void WorldOpenProgressController::LevelDone(PlayLevel*, int starsByLevel) {
    GameController* controller = _gameController.Get();
    // Taken off before any check, so only the first win counts, even when it leads to no offer.
    if (controller) controller->OnLevelDone.Remove(_levelDoneHandler);
    // The model has recorded the win and moved on, so the won level is the one before.
    const int level = _playerGameModel.CurrentLevel - 1;
    if (_playerGameModel.CurrentWorld() != LevelsWorlds::simple) return;
    // An open world needs no offer, and a world without levels has nothing to start.
    const WorldGameModel* world = _playerGameModel.Worlds.GetWorld(LevelsWorlds::underwater);
    if (world && world->IsOpen.Value()) return;
    const WorldLevelsSettings* levels = _playerGameModel.LevelsOf(LevelsWorlds::underwater);
    if (!levels || levels->LevelsCount() < 1) return;
    const int allStars = _playerGameModel.SolvedLevels.GetStarsByWorld(LevelsWorlds::simple);
    const WorldSettings* target = _worldsSettings.GetWorld(LevelsWorlds::underwater);
    if (!target) return;
    const WorldOpenProgressSettings& offer = target->WorldOpenProgressSettings;
    // With CurrentLevel at 6 the won level is 5, which passes a StartFromLevel of 5 but not of 6.
    // An empty template name means no offer and is not logged, unlike an unknown name below.
    if (level < offer.StartFromLevel || offer.WorldOpenProgressUIPrefab.empty()) return;
    // The total already includes this win, so the subtraction gives the stars held before it. With
    // 30 to open and 3 just won, a total of 33 stops here (30 before), while 31 goes on (28
    // before). A total of 20 goes on as well, with the threshold still ahead.
    if (allStars - starsByLevel >= target->StarsToOpen) return;
    if (offer.WorldOpenProgressUIPrefab != WorldOpenProgressUI::TemplateName) {
        Log::Warning(Cat("World offer: unknown panel template '", offer.WorldOpenProgressUIPrefab, "'"));
        return;
    }
    GameUIHandle* ui = _gameUI.Get();
    WinDialog* dialog = ui ? ui->WinDialog() : nullptr;
    RectTransform* parent = dialog ? dialog->WorldProgressParent() : nullptr;
    if (!parent || !controller) {
        Log::Warning("World offer: the win dialog has no place for the offer");
        return;
    }
    WorldOpenProgressUI* panel = WorldOpenProgressUI::Create(parent->scene(), parent->transform());
    _panel = panel;
    // Runs on the game controller because this class is not a component; that is why a missing
    // controller ends the method above.
    controller->StartRoutine(ShowOffer(panel, target, allStars, starsByLevel));
}

Routine WorldOpenProgressController::ShowOffer(WorldOpenProgressUI* panel, const WorldSettings* target,
                                               int allStars, int starsByLevel) {
    // The win dialog opens right after the win is reported; the panel starts inside it.
    co_await WaitRealSeconds(0.001f);
    // Tests the weak reference, since the raw panel pointer would dangle if the dialog was
    // destroyed during the wait.
    if (!_panel) co_return;
    panel->gameObject().SetActive(true);
    panel->Initialize(*target, allStars, starsByLevel);
    _playHandler = panel->OnPlay.Add([this] { OpenWorld(); });
    // The event's value is the number of stars still missing, never negative: 30 needed gives 2
    // with 28 held and 0 with 31.
    AnalyticsEvents::Design(AnalyticsEvents::WorldOfferShownId(LevelsWorlds::underwater),
                            static_cast<float>(std::max(0, target->StarsToOpen - allStars)));
}

void WorldOpenProgressController::OpenWorld() {
    // Detached first so that another click before the scene changes cannot run this again.
    if (WorldOpenProgressUI* panel = _panel.Get()) panel->OnPlay.Remove(_playHandler);
    AnalyticsEvents::Design(AnalyticsEvents::WorldOfferPlayId(LevelsWorlds::underwater));
    AnalyticsEvents::Design(AnalyticsEvents::WorldsUnlockedId(LevelsWorlds::underwater));
    if (WorldGameModel* world = _playerGameModel.Worlds.GetWorld(LevelsWorlds::underwater))
        world->IsOpen.SetValue(true);
    _playerGameModel.Save();
    _playerGameModel.SetCurrentWorld(LevelsWorlds::underwater);
    _playerGameModel.SetCurrentLevel(1);
    // Stores the new world and level before the scene change; the save above covers only the
    // unlocking.
    _playerGameModel.Save();
    _sceneLoader.LoadScene(SceneNames::GameLevelScene);
}

}  // namespace lh

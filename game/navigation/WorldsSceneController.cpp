/*
 * Sets up the world map from the player's progress and handles its clicks. Initialize adds up the
 * stars, picks a state for each icon, opening and saving worlds on the way, and subscribes to the
 * icons and the back button. Clicks then lead to WorldSelected or Back, which load another scene,
 * and Dispose takes the subscriptions off again.
 */
#include "game/navigation/WorldsSceneController.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/level/GameLevelsSettings.h"
#include "game/level/WorldLevelsSettings.h"
#include "game/navigation/WorldIcon.h"
#include "game/navigation/WorldsSceneUI.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/SoundManager.h"

namespace lh {

WorldsSceneController::WorldsSceneController(WorldsSceneUI& ui, PlayerGameModel& playerGameModel,
                                             ISceneLoader& sceneLoader, const WorldsSettings& worldsSettings,
                                             const GameLevelsSettings& levelsSettings)
    : _ui(&ui),
      _playerGameModel(playerGameModel),
      _sceneLoader(sceneLoader),
      _worldsSettings(worldsSettings),
      _levelsSettings(levelsSettings) {}

void WorldsSceneController::Initialize() {
    WorldsSceneUI* ui = _ui.Get();
    if (!ui) return;
    const std::vector<WorldIcon*> icons = ui->Worlds();
    int total = 0;
    // The sum must be finished before any world is judged, since thresholds compare with the stars
    // of the whole map: 12 in one world and 9 in another open a third that needs 20.
    for (WorldIcon* icon : icons) total += _playerGameModel.SolvedLevels.GetStarsByWorld(icon->World());

    for (WorldIcon* icon : icons) {
        WorldGameModel* world = _playerGameModel.Worlds.GetWorld(icon->World());
        const WorldLevelsSettings* levels = _levelsSettings.GetWorld(icon->World());
        if (!levels || levels->LevelsCount() <= 0) {
            // Nothing to play yet: it stays closed whatever the stars say.
            icon->ShowComingSoon();
        } else if (world && world->IsOpen.Value()) {
            icon->ShowOpen(_playerGameModel.SolvedLevels.GetStarsByWorld(icon->World()));
        } else {
            // A world without a settings entry gets threshold 0, so it opens as soon as it has
            // levels and a model. Without a model it shows as closed even when the total is
            // enough, as there is no flag to set.
            const int threshold = _worldsSettings.GetStarsToOpen(icon->World());
            if (total >= threshold && world) {
                // Once the flag is set, later visits take the branch above, so the unlock event is
                // not sent again.
                world->IsOpen.SetValue(true);
                _playerGameModel.Save();
                AnalyticsEvents::Design(AnalyticsEvents::WorldsUnlockedId(icon->World()));
                icon->ShowOpen(_playerGameModel.SolvedLevels.GetStarsByWorld(icon->World()));
            } else {
                icon->ShowClosed(total, threshold);
            }
        }
        // Closed icons are subscribed too, and WorldSelected does not check the state, so it
        // relies on the icon to raise OnSelect only when a choice is allowed.
        _selectHandlers.emplace_back(icon, icon->OnSelect.Add([this](WorldIcon* i) { WorldSelected(i); }));
    }
    _playerStars = total;
    if (Text* stars = ui->Stars()) stars->text = std::to_string(total);
    if (Text* coins = ui->Coins()) coins->text = std::to_string(_playerGameModel.Coins.Value());
    if (Button* back = ui->ButtonBack()) _backHandler = back->OnClick.Add([this] { Back(); });
}

// The handlers capture this, so they must be removed before the controller is destroyed. Icons
// already gone are skipped.
void WorldsSceneController::Dispose() {
    for (auto& [icon, id] : _selectHandlers)
        if (WorldIcon* i = icon.Get()) i->OnSelect.Remove(id);
    _selectHandlers.clear();
    if (WorldsSceneUI* ui = _ui.Get())
        if (Button* back = ui->ButtonBack()) back->OnClick.Remove(_backHandler);
}

void WorldsSceneController::WorldSelected(WorldIcon* icon) {
    SoundManager::PlaySound(SoundManager::buttonClick());
    AnalyticsEvents::Design(AnalyticsEvents::WorldsSelectId(icon->World()));
    // The current world must be set first, because the scene name is derived from it. An empty
    // name leaves the player on the map with the new world already current.
    _playerGameModel.SetCurrentWorld(icon->World());
    const std::string scene = ModelsHelper::LevelsScene(_playerGameModel.CurrentWorld());
    if (!scene.empty()) _sceneLoader.LoadScene(scene);
}

void WorldsSceneController::Back() {
    SoundManager::PlaySound(SoundManager::buttonClick());
    _sceneLoader.LoadScene(SceneNames::StartScene);
}

}  // namespace lh

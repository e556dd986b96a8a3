/*
 * Connects the level slider screen to the player model and the scene loader. Initialize subscribes
 * to the slider and the return button, then fills in the stars, coins and background colour once;
 * these do not follow later changes of the model. Choosing an unlocked icon sets the current level
 * and loads the world's play scene. Dispose undoes both subscriptions.
 */
#include "game/navigation/LevelsSceneController.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/navigation/Background.h"
#include "game/navigation/LevelsSceneUI.h"
#include "game/navigation/SliderController.h"
#include "game/navigation/SliderPanelLevelIconUI.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/SoundManager.h"

namespace lh {

LevelsSceneController::LevelsSceneController(LevelsSceneUI& ui, SliderController& slider,
                                             PlayerGameModel& playerGameModel, ISceneLoader& sceneLoader,
                                             const WorldsSettings& worldsSettings)
    : _ui(&ui),
      _slider(slider),
      _playerGameModel(playerGameModel),
      _sceneLoader(sceneLoader),
      _worldsSettings(worldsSettings) {}

void LevelsSceneController::Initialize() {
    // Subscribed before the screen is checked, so choosing a level works even without the screen's
    // UI.
    _selectedHandler =
        _slider.OnLevelIconSelected.Add([this](SliderPanelLevelIconUI* i) { LevelIconSelected(i); });
    LevelsSceneUI* ui = _ui.Get();
    if (!ui) return;
    if (Button* back = ui->ReturnButton()) _returnHandler = back->OnClick.Add([this] { Return(); });
    const LevelsWorlds world = _playerGameModel.CurrentWorld();
    if (Text* stars = ui->StarsCountText())
        stars->text = std::to_string(_playerGameModel.SolvedLevels.GetStarsByWorld(world));
    if (Text* coins = ui->CoinsCountText()) coins->text = std::to_string(_playerGameModel.Coins.Value());
    if (lh::Background* background = ui->Background())
        if (Image* image = background->BackgroundImage())
            image->color = _worldsSettings.GetBackgroundColor(world);
}

void LevelsSceneController::Dispose() {
    _slider.OnLevelIconSelected.Remove(_selectedHandler);
    // The screen is a scene object and may be gone by now, so the button is looked up again
    // instead of being remembered.
    if (LevelsSceneUI* ui = _ui.Get())
        if (Button* back = ui->ReturnButton()) back->OnClick.Remove(_returnHandler);
}

void LevelsSceneController::LevelIconSelected(SliderPanelLevelIconUI* icon) {
    // A locked icon is ignored entirely, without even a click sound. The icon itself must not be
    // null.
    if (!icon->Model().IsUnlocked) return;
    SoundManager::PlaySound(SoundManager::buttonClick());
    // The level is stored before the load is requested, so the play scene can find it in the
    // model.
    _playerGameModel.SetCurrentLevel(icon->Model().LevelNumber);
    const std::string scene = ModelsHelper::PlayScene(_playerGameModel.CurrentWorld());
    // An empty name means there is no scene to load for this world; the player stays here, though
    // the current level has already changed.
    if (!scene.empty()) _sceneLoader.LoadScene(scene);
}

void LevelsSceneController::Return() {
    SoundManager::PlaySound(SoundManager::buttonClick());
    _sceneLoader.LoadScene(SceneNames::WorldsScene);
}

}  // namespace lh

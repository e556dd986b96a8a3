/*
 * Connects the lobby screen to the player model, the dialogs and the scene loader. Initialize
 * hooks up the buttons, the back event and the two counters, and Dispose takes those hooks off
 * again. A click runs from Route's handler through Click to an action that opens a dialog or ends
 * in LoadScene. The screen and the dialog host are looked up through their references at each use,
 * so the code copes when one is gone.
 */
#include "game/navigation/LobbyController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/navigation/LobbyUI.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/SynchronizeOldToNew.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/services/ConstructorDialogs.h"
#include "game/services/SoundManager.h"

namespace lh {

LobbyController::LobbyController(LobbyUI& lobbyUI, ConstructorDialogs& dialogs, ISceneLoader& sceneLoader,
                                 PlayerGameModel& playerGameModel)
    : _lobbyUI(&lobbyUI), _dialogs(&dialogs), _sceneLoader(sceneLoader), _playerGameModel(playerGameModel) {}

void LobbyController::Initialize() {
    // A repeated call would hook every handler a second time; after Dispose the flag is down again
    // and a new start is possible.
    if (_initialized) return;
    _initialized = true;
    // Runs before the counters are filled and the buttons routed, so both see the model as this
    // step leaves it.
    SynchronizeOldToNew(_playerGameModel);
    AnalyticsEvents::Ftue(2, "Lobby");
    AnalyticsEvents::LobbyOpened();

    if (LobbyUI* ui = _lobbyUI.Get()) {
        Route(ui->ButtonStart(), "Start", [this] { LoadScenePlayScene(); });
        Route(ui->ButtonGarage(), "Garage", [this] { LoadScene(SceneNames::ConstructorScene); });
        Route(ui->ButtonLevels(), "Levels", [this] { LoadLevelsScene(); });
        Route(ui->ButtonWorlds(), "Worlds", [this] { LoadScene(SceneNames::WorldsScene); });
        Route(ui->ButtonSettings(), "Settings", [this] {
            if (ConstructorDialogs* dialogs = _dialogs.Get()) dialogs->ShowDialog("Settings", {}, nullptr);
        });
        Route(ui->ButtonQuit(), "Quit", [this] { AskQuit(); });
        _backHandler = ui->OnBack.Add([this] { AskQuit(); });
    }
    _coinsHandler = _playerGameModel.Coins.OnValueChanged.Add([this](int v) { CoinsValueChanged(v); });
    _starsHandler = _playerGameModel.GoldStars.OnValueChanged.Add([this](int v) { StarsValueChanged(v); });
    // Subscribing does not fill in the texts by itself, so the current values are pushed once by
    // hand.
    CoinsValueChanged(_playerGameModel.Coins.Value());
    StarsValueChanged(_playerGameModel.GoldStars.Value());
}

void LobbyController::Dispose() {
    if (!_initialized) return;
    _initialized = false;
    // A button may be gone before the controller, so each one is looked up again before its
    // handler is removed by id.
    for (auto& [button, id] : _routes)
        if (Button* b = button.Get()) b->OnClick.Remove(id);
    _routes.clear();
    if (LobbyUI* ui = _lobbyUI.Get()) ui->OnBack.Remove(_backHandler);
    _playerGameModel.Coins.OnValueChanged.Remove(_coinsHandler);
    _playerGameModel.GoldStars.OnValueChanged.Remove(_starsHandler);
}

void LobbyController::Click(std::string_view button, const std::function<void()>& action) {
    AnalyticsEvents::Click(ScreenName, button);
    SoundManager::PlaySound(SoundManager::buttonClick());
    action();
}

void LobbyController::Route(Button* button, std::string_view name, std::function<void()> action) {
    if (!button) return;
    // The handler keeps the name as a view, so it must refer to text that outlives the handler;
    // the callers pass string literals. The id is stored for Dispose, because the action captures
    // this controller.
    Event<>::Id id = button->OnClick.Add([name, action = std::move(action)] { Click(name, action); });
    _routes.emplace_back(button, id);
}

void LobbyController::AskQuit() {
    ConstructorDialogs* dialogs = _dialogs.Get();
    if (!dialogs || !dialogs->HasDialog(QuitDialogName)) return;
    dialogs->ShowDialog(QuitDialogName, {}, [this](const DialogArgs& result) {
        // Only the presence of the key counts as yes; its value is not read.
        if (!result.contains(ConstructorDialogBase::IsOkKey)) return;
        if (LobbyUI* ui = _lobbyUI.Get()) ui->engine().RequestQuit();
    });
}

void LobbyController::CoinsValueChanged(int value) {
    if (LobbyUI* ui = _lobbyUI.Get()) ui->SetPlayerCoins(std::to_string(value));
}

void LobbyController::StarsValueChanged(int value) {
    if (LobbyUI* ui = _lobbyUI.Get()) ui->SetPlayerStars(std::to_string(value));
}

void LobbyController::LoadLevelsScene() {
    LoadScene(SceneNames::LevelsScene);
}

void LobbyController::LoadScenePlayScene() {
    // Past the last level of a world play goes on with its last level, or with the furthest
    // one open when the current level came from another world; a world without levels has
    // nothing to play, and the map offers the others.
    if (_playerGameModel.CurrentWorldDone()) {
        const LevelsWorlds world = _playerGameModel.CurrentWorld();
        const WorldLevelsSettings* levels = _playerGameModel.LevelsOf(world);
        if (levels->LevelsCount() < 1) {
            LoadScene(SceneNames::WorldsScene);
            return;
        }
        // Takes the highest open level within the world's range. With levels 1 to 20 and 1 to 12
        // open, play goes on at 12; an entry for 21 is skipped, and with nothing open the first
        // level is used.
        int level = levels->FromLevelNumber;
        for (const PlayerOpenedLevel& open : _playerGameModel.OpenedLevels.GetLevels(world))
            if (open.Level <= levels->ToLevelNumber) level = std::max(level, open.Level);
        _playerGameModel.SetCurrentLevel(level);
    }
    // Reads the model after any correction above, so the scene starts with a current level inside
    // the world.
    LoadScene(ModelsHelper::PlayScene(_playerGameModel.CurrentWorld()));
}

void LobbyController::LoadScene(const std::string& sceneName) {
    // An empty name is ignored, and the lobby stays as it is.
    if (!sceneName.empty()) _sceneLoader.LoadScene(sceneName);
}

}  // namespace lh

#pragma once
// Starts the lobby: repairs an undefined current world, reports the lobby's first-time step and
// the start-up time, routes the buttons (Start plays on at the current world and level, Levels,
// Worlds, Garage, Settings, and Quit, which Escape also asks: the "Quit" dialog's yes ends the
// application) and keeps the coins and stars texts in step with the player model
// until the lobby unloads.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class Button;
class ConstructorDialogs;
class ISceneLoader;
class LobbyUI;
class PlayerGameModel;

class LobbyController : public IInitializable, public IDisposable {
public:
    // The analytics screen name of the lobby's buttons.
    static constexpr std::string_view ScreenName = "Lobby";
    // The yes/no dialog asking whether to quit the application.
    static constexpr const char* QuitDialogName = "Quit";

    // The scene objects are held weakly; the loader and the model must outlive the controller.
    LobbyController(LobbyUI& lobbyUI, ConstructorDialogs& dialogs, ISceneLoader& sceneLoader,
                    PlayerGameModel& playerGameModel);

    void Initialize() override;
    // Removes the button routes and detaches from the coins and stars.
    void Dispose() override;

private:
    // Reports the click ("UI:Lobby:<button>"), plays the click sound, runs the action.
    static void Click(std::string_view button, const std::function<void()>& action);
    void Route(Button* button, std::string_view name, std::function<void()> action);
    void CoinsValueChanged(int value);
    void StarsValueChanged(int value);
    void LoadLevelsScene();
    void LoadScenePlayScene();
    void LoadScene(const std::string& sceneName);
    // Asks through the "Quit" dialog (when the lobby has one); yes asks the engine to quit.
    void AskQuit();

    Ref<LobbyUI> _lobbyUI;
    Ref<ConstructorDialogs> _dialogs;
    ISceneLoader& _sceneLoader;
    PlayerGameModel& _playerGameModel;
    std::vector<std::pair<Ref<Button>, Event<>::Id>> _routes;
    Event<>::Id _backHandler = 0;
    Event<int>::Id _coinsHandler = 0;
    Event<int>::Id _starsHandler = 0;
    bool _initialized = false;
};

}  // namespace lh

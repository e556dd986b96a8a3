#pragma once
// The level screen's UI root: shows the level number, holds the controls other parts use and
// carries the handlers of the screen's buttons (truck moves, restart, and the win dialog's
// next, replay and home). Leaving the level goes through one replaceable hook. Keys: the
// arrows drive like the move buttons (in space each press of an arrow gives the craft one push),
// R restarts (replays after a win), Escape goes home, Return plays the next level after a win
// (not while the win dialog's double-coins ad shows), Pause opens the level menu; while a dialog
// is open it answers the keys instead. A game controller's d-pad or left stick drives like the
// arrows; in space they hold the joystick instead (SpaceControll). B is Escape, Start is Pause.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/EventNames.h"
#include "game/base/Singleton.h"

namespace lh {

class AskDialog;
class HelpDialog;
class Button;
class ISceneLoader;
class MessageDialog;
class PauseDialog;
class PlayerGameModel;
class Text;
class Toggle;
class WinDialog;

class GameUIHandle : public Singleton<GameUIHandle> {
public:
    static constexpr std::string_view eOnStartMoveButton = EventNames::eOnStartMoveButton;
    // Decides when to run the leave action of a reason ("Restart", "Home", "Next"); empty: at once.
    std::function<void(const std::string& reason, std::function<void()> leave)> BeforeLeaveLevel;

    // The screen's parts (set by the scene).
    struct Parts {
        Ref<Text> levelNumber;
        Ref<Button> helpButton;
        Ref<lh::AskDialog> askDialog;
        Ref<lh::MessageDialog> messageDialog;
        Ref<lh::HelpDialog> helpDialog;
        Ref<Toggle> magnifierToggle;
        Ref<GameObject> horizontalInput;
        Ref<GameObject> joystickInput;
        Ref<lh::WinDialog> winDialog;
        Ref<lh::PauseDialog> pauseDialog;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Hands in the player model and the scene loader (both must outlive the UI).
    void Construct(PlayerGameModel* playerGameModel, ISceneLoader* sceneLoader) {
        LH_ASSERT(playerGameModel);
        LH_ASSERT(sceneLoader);
        _playerGameModel = playerGameModel;
        _sceneLoader = sceneLoader;
    }

    Button* HelpButton() const { return _parts.helpButton.Get(); }
    lh::AskDialog* AskDialog() const { return _parts.askDialog.Get(); }
    lh::MessageDialog* MessageDialog() const { return _parts.messageDialog.Get(); }
    lh::HelpDialog* HelpDialog() const { return _parts.helpDialog.Get(); }
    Toggle* MagnifierToggle() const { return _parts.magnifierToggle.Get(); }
    GameObject* HorizontalInput() const { return _parts.horizontalInput.Get(); }
    GameObject* JoystickInput() const { return _parts.joystickInput.Get(); }
    lh::WinDialog* WinDialog() const { return _parts.winDialog.Get(); }
    lh::PauseDialog* PauseDialog() const { return _parts.pauseDialog.Get(); }

    // Move buttons (the DurectionTruck value as an int); nothing while drawing input is locked.
    void OnStartMoveButton(int dir);
    void OnStopMoveButton(int dir);
    void PlayTruckMove(bool isMove);
    // One push of the spacecraft (the DurectionTruck value as an int); nothing while drawing
    // input is locked.
    void OnSpaceMoveButton(int dir);
    // The level screen's restart, the win dialog's replay, home (both) and next.
    void OnButtonRestart();
    void OnButtonRestartFromEndLevelDialog();
    void OnButtonHome();
    void OnButtonNext();
    // Runs leave now, or hands it to BeforeLeaveLevel.
    void LeaveLevel(const std::string& reason, std::function<void()> leave);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool InputLocked() const;
    // The button-click sound, when the game has its sound manager.
    static void PlayClick();
    bool WinShown() const;
    // Hands a scene to the scene loader; nothing for an empty name (already logged).
    void LoadScene(const std::string& name);

    PlayerGameModel* _playerGameModel = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    Parts _parts;
};

}  // namespace lh

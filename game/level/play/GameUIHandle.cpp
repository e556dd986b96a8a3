#include "game/level/play/GameUIHandle.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/EventManager.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/play/AskDialog.h"
#include "game/level/play/DurectionTruck.h"
#include "game/level/play/GameController.h"
#include "game/level/play/MessageDialog.h"
#include "game/level/play/PauseDialog.h"
#include "game/level/play/SpaceTruck.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/services/SoundManager.h"

namespace lh {

void GameUIHandle::Start() {
    if (Text* number = _parts.levelNumber.Get(); number && _playerGameModel)
        number->text = std::to_string(_playerGameModel->CurrentLevel);
}

void GameUIHandle::Update() {
    Input& in = input();
    // Everything below answers a key or a controller button going down or up.
    if (!in.KeysOrPadButtonsChanged()) return;
    const bool dialogOpen = ConstructorDialogBase::TopOpen(scene()) != nullptr;
    const struct {
        Key key;
        PadButton dpad, stick;
        DurectionTruck dir;
    } moves[] = {{Key::Left, PadButton::DpadLeft, PadButton::StickLeft, DurectionTruck::left},
                 {Key::Right, PadButton::DpadRight, PadButton::StickRight, DurectionTruck::right},
                 {Key::Up, PadButton::DpadUp, PadButton::StickUp, DurectionTruck::up},
                 {Key::Down, PadButton::DpadDown, PadButton::StickDown, DurectionTruck::down}};
    // In play the controller's left and right drive; over a dialog or the win dialog they move
    // the focus (PadNavigation), so they are taken only here. In space the joystick
    // (SpaceControll) reads the left stick and the d-pad itself; each press of an arrow key gives
    // the craft one push.
    const GameObject* joystick = JoystickInput();
    const bool padDrives = !dialogOpen && !WinShown() && !(joystick && joystick->ActiveSelf());
    const bool space = _playerGameModel && _playerGameModel->CurrentWorld() == LevelsWorlds::space;
    for (const auto& m : moves) {
        if (space) {
            if (in.GetKeyDown(m.key)) OnSpaceMoveButton(static_cast<int>(m.dir));
            continue;
        }
        if (m.dir != DurectionTruck::left && m.dir != DurectionTruck::right) continue;
        bool padDown = false;
        if (padDrives) {
            // Both are taken, so neither moves the focus later in the frame.
            const bool dpad = in.TakePadButtonDown(m.dpad);
            const bool stick = in.TakePadButtonDown(m.stick);
            padDown = dpad || stick;
        }
        if (in.GetKeyDown(m.key) || padDown) OnStartMoveButton(static_cast<int>(m.dir));
        if (in.GetKeyUp(m.key) || in.GetPadButtonUp(m.dpad) || in.GetPadButtonUp(m.stick))
            OnStopMoveButton(static_cast<int>(m.dir));
    }
    // The keys wait while the double-coins ad is on screen: leaving now would take the ad and
    // its reward with the scene. An open dialog answers them itself.
    if ((WinShown() && WinDialog()->IsAdShowing()) || dialogOpen) return;
    if (in.TakeKeyDown(Key::Pause) && !WinShown()) {
        if (lh::PauseDialog* pause = PauseDialog()) {
            PlayClick();
            pause->Show({}, {});
        }
        return;
    }
    if (in.GetKeyDown(KeyOf('r'))) WinShown() ? OnButtonRestartFromEndLevelDialog() : OnButtonRestart();
    if (in.TakeKeyDown(Key::Escape)) OnButtonHome();
    if (in.GetKeyDown(Key::Return) && WinShown()) OnButtonNext();
}

void GameUIHandle::OnDisable() {
    PlayTruckMove(false);
}

bool GameUIHandle::InputLocked() const {
    const DrawLineManager* drawing = DrawLineManager::instance(scene());
    return drawing && drawing->lockInput();
}

bool GameUIHandle::WinShown() const {
    const lh::WinDialog* dialog = WinDialog();
    return dialog && dialog->gameObject().ActiveInHierarchy();
}

void GameUIHandle::OnStartMoveButton(int dir) {
    if (InputLocked()) return;
    if (Truck* truck = Truck::instance(scene())) truck->TruckMove(true, static_cast<DurectionTruck>(dir));
    PlayTruckMove(true);
    EventManager::SetEvent(eOnStartMoveButton, dir);
}

void GameUIHandle::OnStopMoveButton(int dir) {
    if (InputLocked()) return;
    if (Truck* truck = Truck::instance(scene())) truck->TruckMove(false, static_cast<DurectionTruck>(dir));
    PlayTruckMove(false);
}

void GameUIHandle::OnSpaceMoveButton(int dir) {
    if (InputLocked()) return;
    if (SpaceTruck* craft = SpaceTruck::instance(scene())) craft->TruckMove(static_cast<DurectionTruck>(dir));
}

void GameUIHandle::PlayTruckMove(bool isMove) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayTruckMove(isMove);
}

void GameUIHandle::PlayClick() {
    SoundManager::PlaySound(SoundManager::buttonClick());
}

void GameUIHandle::OnButtonRestart() {
    PlayClick();
    if (GameController* controller = GameController::instance(scene())) controller->Restart();
}

void GameUIHandle::OnButtonRestartFromEndLevelDialog() {
    PlayClick();
    AnalyticsEvents::WinDialogAction("Replay");
    if (_playerGameModel) {
        // The won level had moved the current level on.
        --_playerGameModel->CurrentLevel;
        _playerGameModel->Save();
    }
    const Ref<GameUIHandle> self(this);
    LeaveLevel("Restart", [self] {
        if (!self) return;
        if (GameController* controller = GameController::instance(self->scene())) controller->Restart();
    });
}

void GameUIHandle::OnButtonHome() {
    PlayClick();
    AnalyticsEvents::LevelFail("Exit");
    AnalyticsEvents::WinDialogAction("Home");
    const Ref<GameUIHandle> self(this);
    LeaveLevel("Home", [self] {
        if (self && self->_playerGameModel)
            self->LoadScene(ModelsHelper::LevelsScene(self->_playerGameModel->CurrentWorld()));
    });
}

void GameUIHandle::OnButtonNext() {
    PlayClick();
    AnalyticsEvents::WinDialogAction("Next");
    const Ref<GameUIHandle> self(this);
    LeaveLevel("Next", [self] {
        if (!self || !self->_playerGameModel) return;
        // After the last level of a world the map comes next, where the next world opens.
        if (self->_playerGameModel->CurrentWorldDone())
            self->LoadScene(SceneNames::WorldsScene);
        else
            self->LoadScene(ModelsHelper::PlayScene(self->_playerGameModel->CurrentWorld()));
    });
}

void GameUIHandle::LeaveLevel(const std::string& reason, std::function<void()> leave) {
    if (BeforeLeaveLevel)
        BeforeLeaveLevel(reason, std::move(leave));
    else
        leave();
}

void GameUIHandle::LoadScene(const std::string& name) {
    if (!name.empty() && _sceneLoader) _sceneLoader->LoadScene(name);
}

}  // namespace lh

/*
 * Runs a test drive from start to finish. Start connects the buttons and swaps the placeholder for
 * a freshly built vehicle, Update turns the drive input into a target speed, and OnDestroy undoes
 * the connections. Construct must come before Start, which reads all the collaborators. The
 * vehicle's interface pointers are checked through Torque() and MaxSpeed(), which return null once
 * the vehicle is gone.
 */
#include "game/vehicle/PlayLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/base/ISceneLoader.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/VehicleGarageModel.h"
#include "game/drawing/DrawLineManager.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/SoundManager.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "game/vehicle/InGameScreen.h"
#include "game/vehicle/PhysicsVehicleBuilder.h"
#include "game/vehicle/PlayLevelVehicle.h"
#include "game/vehicle/VehicleMoveInput.h"

namespace lh {

void PlayLevelManager::Construct(PhysicsVehicleBuilder* vehicleBuilder, InGameScreen* inGameScreen,
                                 PlayerGameModel* playerGameModel, ISceneLoader* sceneLoader) {
    _vehicleBuilder = vehicleBuilder;
    _inGameScreen = inGameScreen;
    _playerGameModel = playerGameModel;
    _sceneLoader = sceneLoader;
}

PlayLevelVehicle* PlayLevelManager::Vehicle() const {
    return _vehicle.Get();
}

void PlayLevelManager::Start() {
    // The buttons are connected before anything can fail, so the player can still leave or restart
    // when no vehicle gets built.
    if (InGameScreen* screen = _inGameScreen.Get()) {
        if (Button* exit = screen->ExitButton()) _exitClick = exit->OnClick.Add([this] { ReturnToGarage(); });
        if (Button* restart = screen->RestartButton())
            _restartClick = restart->OnClick.Add([this] { Restart(); });
    }
    if (DrawLineManager* drawing = DrawLineManager::instance(scene()); drawing && _playerGameModel)
        drawing->SetIsMagnifierOn(_playerGameModel->IsMagnifierOn.Value());
    // The search has to come before the build, since the new vehicle carries the same component
    // and could be found instead.
    if (!_placeholderVehicle) _placeholderVehicle = scene().FindObjectOfType<PlayLevelVehicle>();

    const GarageModel* garage = _playerGameModel ? _playerGameModel->GarageModel.get() : nullptr;
    const std::shared_ptr<VehicleGarageModel> blueprint = garage ? garage->CurrentVehicle() : nullptr;
    if (!_vehicleBuilder || !blueprint) {
        Log::Error("Test drive: no vehicle builder or blueprint to build");
        return;
    }
    _vehicle = _vehicleBuilder->BuildVehicle(blueprint->VehicleAssembler);
    PlayLevelVehicle* vehicle = _vehicle.Get();
    if (!vehicle) return;
    // The placeholder is given up only after a successful build, and its position and rotation are
    // copied before it is switched off and destroyed.
    if (PlayLevelVehicle* placeholder = _placeholderVehicle.Get()) {
        const Transform& at = placeholder->transform();
        vehicle->transform().SetPositionAndRotation(at.Position(), at.Rotation());
        placeholder->gameObject().SetActive(false);
        scene().Destroy(&placeholder->gameObject());
    }
    _torque = vehicle->gameObject().GetComponent<ITorque>();
    _maxSpeed = vehicle->gameObject().GetComponent<IVehicleMaxSpeed>();
}

void PlayLevelManager::Update() {
    InGameScreen* screen = _inGameScreen.Get();
    VehicleMoveInput* move = screen ? screen->MoveInput() : nullptr;
    // These accessors also check that the vehicle still exists, which makes the direct use of the
    // cached pointers below valid.
    if (!move || !Torque() || !MaxSpeed()) return;
    const float input = move->MoveInput();
    // Set on every update, so releasing the buttons brings the target back to 0. An input of 0.5
    // with a top speed of 800 asks for 400.
    _torque->SetTorque(input * _maxSpeed->MaxSpeed());
    const bool moving = input != 0;
    // The sound is told only about changes between standing and driving, not on every update. It
    // follows the input, so it stops while the truck may still be rolling.
    if (moving != _isMoving) {
        _isMoving = moving;
        PlayTruckMove(moving);
    }
}

void PlayLevelManager::OnDestroy() {
    // No further update will report a stop, so the sound is ended here in case the scene is left
    // while driving.
    PlayTruckMove(false);
    if (InGameScreen* screen = _inGameScreen.Get()) {
        // The handlers capture this manager, so they must not stay on a button that outlives it.
        if (Button* exit = screen->ExitButton()) exit->OnClick.Remove(_exitClick);
        if (Button* restart = screen->RestartButton()) restart->OnClick.Remove(_restartClick);
    }
}

void PlayLevelManager::ReturnToGarage() {
    SoundManager::PlaySound(SoundManager::buttonClick());
    if (_sceneLoader) _sceneLoader->LoadScene(GarageSceneName);
}

void PlayLevelManager::Restart() {
    SoundManager::PlaySound(SoundManager::buttonClick());
    // Loading the current scene by its own name starts the drive again with a new manager and a
    // new build.
    if (_sceneLoader) _sceneLoader->LoadScene(scene().Name());
}

void PlayLevelManager::PlayTruckMove(bool isPlay) {
    // Without a sound manager the drive goes on silently.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayTruckMove(isPlay);
}

}  // namespace lh

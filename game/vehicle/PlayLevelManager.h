#pragma once
// The test drive: builds the garage's current blueprint (complete or not) as a physical vehicle
// at the placeholder's place, drives it with the drive screen's buttons, restarts the scene or
// goes back to the garage.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/SceneNames.h"

namespace lh {

class InGameScreen;
class ISceneLoader;
class ITorque;
class IVehicleMaxSpeed;
class PhysicsVehicleBuilder;
class PlayerGameModel;
class PlayLevelVehicle;

class PlayLevelManager : public Component {
public:
    // The scene the Back button returns to.
    static constexpr const char* GarageSceneName = SceneNames::ConstructorScene;

    // Hands in the collaborators (the scene's installer does); they must outlive the component.
    void Construct(PhysicsVehicleBuilder* vehicleBuilder, InGameScreen* inGameScreen,
                   PlayerGameModel* playerGameModel, ISceneLoader* sceneLoader);
    // The built vehicle; null before the first update.
    PlayLevelVehicle* Vehicle() const;
    ITorque* Torque() const { return _vehicle ? _torque : nullptr; }
    IVehicleMaxSpeed* MaxSpeed() const { return _vehicle ? _maxSpeed : nullptr; }

    void ReturnToGarage();
    void Restart();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayTruckMove(bool isPlay);

    PhysicsVehicleBuilder* _vehicleBuilder = nullptr;
    Ref<InGameScreen> _inGameScreen;
    PlayerGameModel* _playerGameModel = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    // Where the vehicle is built: the scene's first PlayLevelVehicle when the manager starts.
    Ref<PlayLevelVehicle> _placeholderVehicle;
    Ref<PlayLevelVehicle> _vehicle;
    ITorque* _torque = nullptr;
    IVehicleMaxSpeed* _maxSpeed = nullptr;
    bool _isMoving = false;
    // The buttons' handlers, removed again when the manager goes.
    Event<>::Id _exitClick = 0;
    Event<>::Id _restartClick = 0;
};

}  // namespace lh

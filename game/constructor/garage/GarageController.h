#pragma once
// The garage: builds the current blueprint, and before every action that leaves it (select
// another, new, play, test drive, exit) writes the live vehicle back as text with a fresh
// picture and saves. The asynchronous actions are guarded by a busy flag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lh {

class Builder;
class CameraScreenshot;
class ConstructorDialogs;
class ConstructorDownPanel;
class ConstructorGarageUI;
class GarageModel;
class ISceneLoader;
class PlayerGameModel;

class GarageController : public Component {
public:
    static constexpr const char* DeleteBlueprintDialogName = "DeleteBlueprint";

    // Everything given must outlive the controller; the loader and dialogs may be null.
    void Construct(Builder& builder, PlayerGameModel& gameModel, ISceneLoader* sceneLoader,
                   ConstructorGarageUI& garageView, ConstructorDownPanel& controlPanel,
                   CameraScreenshot& cameraScreenshot, ConstructorDialogs* dialogs);

    bool IsBusy() const { return _isBusy; }
    // A new blueprint with an empty frame becomes current; `price` coins are spent in the same
    // save that stores it (the blueprint purchase).
    void NewBlueprint(int price = 0);

    void Save();
    // Builds the current blueprint again from its stored text, dropping unsaved edits.
    void Restore();
    void Play();
    void TestDrive();
    void Exit();
    void SelectBlueprint(int index);
    void DeleteBlueprintRequest(int index);
    void DeleteBlueprint(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Wire(bool on);
    void BuildCurrentVehicle();
    void SelectAssembledVehicleForLevels();
    // The text and a fresh picture of the live vehicle into the current blueprint, then saved.
    Routine SaveBlueprint();
    Routine SaveRoutine();
    Routine LeaveRoutine(std::string sceneName, bool selectAssembled);
    Routine SelectRoutine(int index);
    Routine NewRoutine(int price);

    Builder* _builder = nullptr;
    PlayerGameModel* _gameModel = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    Ref<ConstructorGarageUI> _garageView;
    Ref<ConstructorDownPanel> _controlPanel;
    Ref<CameraScreenshot> _cameraScreenshot;
    Ref<ConstructorDialogs> _dialogs;
    GarageModel* _garageModel = nullptr;
    bool _isBusy = false;
    bool _started = false;
    bool _wired = false;
    Event<>::Id _save = 0, _restore = 0, _play = 0, _exit = 0, _testDrive = 0;
};

}  // namespace lh

/*
 * Joins the garage's buttons and blueprint list to the builder that holds the live vehicle and to
 * the saved model. The first Update with a garage model present builds the current blueprint, and
 * until then the actions do nothing to the garage. Actions that must store the vehicle run as
 * routines: they set the busy flag, await SaveBlueprint, then change the index, the scene or the
 * view, and clear the flag. Other actions are refused while the flag is set.
 */
#include "game/constructor/garage/GarageController.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/constructor/Builder.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/garage/CameraScreenshot.h"
#include "game/constructor/garage/ConstructorDownPanel.h"
#include "game/constructor/garage/ConstructorGarageUI.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/services/ConstructorDialogs.h"

namespace lh {

void GarageController::Construct(Builder& builder, PlayerGameModel& gameModel, ISceneLoader* sceneLoader,
                                 ConstructorGarageUI& garageView, ConstructorDownPanel& controlPanel,
                                 CameraScreenshot& cameraScreenshot, ConstructorDialogs* dialogs) {
    // Listeners come off the old panel and view before the references are replaced, since Wire
    // finds them through those references.
    Wire(false);
    _builder = &builder;
    _gameModel = &gameModel;
    _sceneLoader = sceneLoader;
    _garageView = &garageView;
    _controlPanel = &controlPanel;
    _cameraScreenshot = &cameraScreenshot;
    _dialogs = dialogs;
    if (IsActiveAndEnabled()) Wire(true);
}

void GarageController::OnEnable() {
    Wire(true);
}

void GarageController::OnDisable() {
    Wire(false);
}

// Safe to repeat in either direction, because _wired records whether the listeners are on. Turning
// on needs both the panel and the view; turning off handles each separately, as one may already be
// gone.
void GarageController::Wire(bool on) {
    ConstructorDownPanel* panel = _controlPanel.Get();
    ConstructorGarageUI* view = _garageView.Get();
    if (on && !_wired && panel && view) {
        _save = ConstructorDownPanel::AddListener(panel->SaveButton(), [this] { Save(); });
        _restore = ConstructorDownPanel::AddListener(panel->RestoreButton(), [this] { Restore(); });
        _play = ConstructorDownPanel::AddListener(panel->PlayButton(), [this] { Play(); });
        _exit = ConstructorDownPanel::AddListener(panel->ExitButton(), [this] { Exit(); });
        _testDrive = ConstructorDownPanel::AddListener(panel->TestDrive(), [this] { TestDrive(); });
        view->OnSelectBlueprint.Add(this, &GarageController::SelectBlueprint);
        view->OnDeleteBlueprint.Add(this, &GarageController::DeleteBlueprintRequest);
        _wired = true;
    } else if (!on && _wired) {
        if (panel) {
            ConstructorDownPanel::RemoveListener(panel->SaveButton(), _save);
            ConstructorDownPanel::RemoveListener(panel->RestoreButton(), _restore);
            ConstructorDownPanel::RemoveListener(panel->PlayButton(), _play);
            ConstructorDownPanel::RemoveListener(panel->ExitButton(), _exit);
            ConstructorDownPanel::RemoveListener(panel->TestDrive(), _testDrive);
        }
        if (view) {
            view->OnSelectBlueprint.Remove(this, &GarageController::SelectBlueprint);
            view->OnDeleteBlueprint.Remove(this, &GarageController::DeleteBlueprintRequest);
        }
        _wired = false;
    }
}

void GarageController::Update() {
    // Tried every frame until the game model has its garage model, then done once.
    if (_started || !_gameModel || !_gameModel->GarageModel) return;
    _started = true;
    // A plain pointer into the game model, which keeps the ownership.
    _garageModel = _gameModel->GarageModel.get();
    _garageModel->SetCurrentVehicleIndex(_garageModel->CurrentVehicleIndex);
    _garageModel->UpdateLastAssembled();
    if (ConstructorGarageUI* view = _garageView.Get()) view->UpdateView(*_garageModel);
    BuildCurrentVehicle();
    AnalyticsEvents::Milestone("FirstGarage");
}

void GarageController::BuildCurrentVehicle() {
    // Clear comes after this check, so with no current vehicle the parts in the scene stay as they
    // are.
    if (!_builder || !_garageModel || !_garageModel->CurrentVehicle()) return;
    _builder->Clear();
    _builder->BuildFromAssembly(_garageModel->CurrentVehicle()->VehicleAssembler, transform().Position());
}

Routine GarageController::SaveBlueprint() {
    std::shared_ptr<IconModel> icon;
    if (CameraScreenshot* camera = _cameraScreenshot.Get()) icon = co_await camera->TakeScreenshot();
    // The text is generated after the screenshot wait, so it describes the vehicle as it stands
    // when the routine resumes. It goes to whichever blueprint is current then, so callers must
    // not move the index before this routine ends.
    const std::string text = _builder->GenerateAssemblyData();
    if (auto current = _garageModel->CurrentVehicle()) {
        current->Icon = icon;
        current->VehicleAssembler = text;
    }
    _garageModel->UpdateLastAssembled();
    _gameModel->Save();
}

void GarageController::SelectAssembledVehicleForLevels() {
    if (_garageModel->SelectAssembledIfCurrentIncomplete()) _gameModel->Save();
}

void GarageController::Save() {
    if (_isBusy || !_garageModel) return;
    // Set before the routine starts, so a second press during the wait for the picture is dropped.
    _isBusy = true;
    StartRoutine(SaveRoutine());
}

Routine GarageController::SaveRoutine() {
    co_await SaveBlueprint();
    if (ConstructorGarageUI* view = _garageView.Get()) view->UpdateView(*_garageModel);
    _isBusy = false;
}

void GarageController::Restore() {
    if (_isBusy || !_garageModel) return;
    // No busy flag is needed, as the rebuild finishes within this call.
    BuildCurrentVehicle();
}

void GarageController::Play() {
    // The click is counted even when the busy check below refuses the action.
    AnalyticsEvents::Click("Garage", "Play");
    if (_isBusy || !_garageModel) return;
    _isBusy = true;
    StartRoutine(LeaveRoutine(ModelsHelper::PlayScene(_gameModel->CurrentWorld()), true));
}

void GarageController::TestDrive() {
    AnalyticsEvents::Click("Garage", "TestDrive");
    if (_isBusy || !_garageModel) return;
    _isBusy = true;
    StartRoutine(LeaveRoutine(SceneNames::VehicleDriveScene, false));
}

void GarageController::Exit() {
    AnalyticsEvents::Click("Garage", "Exit");
    if (_isBusy || !_garageModel) return;
    _isBusy = true;
    StartRoutine(LeaveRoutine(SceneNames::StartScene, true));
}

// Play and Exit pass true, so an incomplete current blueprint can give way to an assembled one;
// Test drive passes false and keeps the current one.
Routine GarageController::LeaveRoutine(std::string sceneName, bool selectAssembled) {
    co_await SaveBlueprint();
    if (selectAssembled) SelectAssembledVehicleForLevels();
    // Cleared before loading, so the garage stays usable when there is no loader or the scene name
    // is empty.
    _isBusy = false;
    if (_sceneLoader && !sceneName.empty()) _sceneLoader->LoadScene(sceneName);
}

void GarageController::SelectBlueprint(int index) {
    if (!_garageModel) return;
    if (_isBusy || index == _garageModel->CurrentVehicleIndex) {
        // Even a refused choice redraws the view, which puts it back in line with the index that
        // is still current.
        if (ConstructorGarageUI* view = _garageView.Get()) view->UpdateView(*_garageModel);
        return;
    }
    _isBusy = true;
    StartRoutine(SelectRoutine(index));
}

Routine GarageController::SelectRoutine(int index) {
    // The save must finish before the index moves. Going from 0 to 2, the live vehicle is written
    // into blueprint 0, then 2 becomes current and is built; the other order would write the old
    // vehicle over blueprint 2.
    co_await SaveBlueprint();
    _garageModel->SetCurrentVehicleIndex(index);
    BuildCurrentVehicle();
    _gameModel->Save();
    if (ConstructorGarageUI* view = _garageView.Get()) view->UpdateView(*_garageModel);
    _isBusy = false;
}

void GarageController::NewBlueprint(int price) {
    if (_isBusy || !_garageModel) return;
    _isBusy = true;
    StartRoutine(NewRoutine(price));
}

Routine GarageController::NewRoutine(int price) {
    // The old vehicle is stored first, because Clear then removes it from the builder. The new
    // record takes its text and picture from the empty frame, and becomes current only once both
    // are filled.
    co_await SaveBlueprint();
    _builder->Clear();
    _builder->BuildEmptyFrame(transform().Position());
    auto record = std::make_shared<VehicleGarageModel>();
    record->VehicleName = _garageModel->GenerateVehicleName();
    record->VehicleAssembler = _builder->GenerateAssemblyData();
    if (CameraScreenshot* camera = _cameraScreenshot.Get()) record->Icon = co_await camera->TakeScreenshot();
    _garageModel->SetCurrentVehicleIndex(_garageModel->AddVehicle(record));
    // Spending saves the model: the coins and the new slot are stored together.
    if (price > 0)
        _gameModel->GetCoins(price);
    else
        _gameModel->Save();
    if (ConstructorGarageUI* view = _garageView.Get()) view->UpdateView(*_garageModel);
    _isBusy = false;
}

void GarageController::DeleteBlueprintRequest(int index) {
    // CanDelete is asked before the dialog, so the player is not asked to confirm a deletion that
    // would be refused.
    if (_isBusy || !_garageModel || !_garageModel->CanDelete(index)) return;
    ConstructorDialogs* dialogs = _dialogs.Get();
    // Without a dialog of that name the deletion goes ahead unconfirmed.
    if (!dialogs || !dialogs->HasDialog(DeleteBlueprintDialogName)) {
        DeleteBlueprint(index);
        return;
    }
    dialogs->ShowDialog(DeleteBlueprintDialogName, {}, [this, index](const DialogArgs& result) {
        // Only the presence of the key counts, not its value. The answer may come later, so
        // DeleteBlueprint checks the busy flag again.
        if (result.count(ConstructorDialogBase::IsOkKey)) DeleteBlueprint(index);
    });
}

void GarageController::DeleteBlueprint(int index) {
    if (_isBusy || !_garageModel) return;
    // Read before the removal, which may change the current index. The scene is rebuilt only when
    // the blueprint being shown was removed: deleting 0 while 2 is current leaves the live vehicle
    // and its unsaved edits in place.
    const int current = _garageModel->CurrentVehicleIndex;
    if (!_garageModel->RemoveVehicle(index)) return;
    if (index == current) BuildCurrentVehicle();
    _gameModel->Save();
    if (ConstructorGarageUI* view = _garageView.Get()) view->UpdateView(*_garageModel);
}

}  // namespace lh

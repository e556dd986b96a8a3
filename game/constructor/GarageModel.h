#pragma once
// The garage of vehicle blueprints (saved with the player's progress) and its index rules.
// Entry 0 is the base slot and can never be deleted.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/constructor/VehicleGarageModel.h"

namespace lh {

class GarageModel {
public:
    static constexpr int BaseVehicleIndex = 0;
    static constexpr std::string_view BaseVehicleName = "BaseVehicle";
    // Assembly text of the built-in base vehicle.
    static const std::string BaseVehicleAssembler;

    // One entry, the base vehicle; both indices 0.
    GarageModel();

    std::vector<std::shared_ptr<VehicleGarageModel>> VehicleGarageModels;
    // The blueprint being edited.
    int CurrentVehicleIndex = 0;
    // The last blueprint known to be complete; -1 when none.
    int LastAssembledVehicleIndex = 0;

    // The entry at the clamped current index; null only when the list is empty.
    std::shared_ptr<VehicleGarageModel> CurrentVehicle() const;
    int Count() const { return static_cast<int>(VehicleGarageModels.size()); }
    // The current blueprint if complete, else another complete one, else a new base vehicle
    // record that is not added to the list.
    std::shared_ptr<VehicleGarageModel> PlayableVehicle() const;

    void SetCurrentVehicleIndex(int index);
    // True for 0 < index < Count.
    bool CanDelete(int index) const;
    // Appends; returns the new entry's index.
    int AddVehicle(std::shared_ptr<VehicleGarageModel> vehicle);
    // Removes a deletable entry and shifts both indices; false when refused.
    bool RemoveVehicle(int index);
    // "BluePrint<n>" with n = Count, raised until no entry has that name.
    std::string GenerateVehicleName() const;
    // True when the vehicle's text lists sockets and every socket holds a part.
    static bool IsAssembled(const VehicleGarageModel* vehicle);
    // Remembers the current blueprint as the last complete one when it is complete.
    void UpdateLastAssembled();
    // When the current blueprint is incomplete, selects a complete one (resetting the base slot
    // when there is none) and returns true.
    bool SelectAssembledIfCurrentIncomplete();
    // Replaces entry 0 by a new base vehicle.
    void ResetBaseVehicle();

private:
    static std::shared_ptr<VehicleGarageModel> CreateBaseVehicle();
    int FindAssembledIndex() const;
    bool IsValidIndex(int index) const;
    int ClampIndex(int index) const;
};

}  // namespace lh

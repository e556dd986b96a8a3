/*
 * Keeps the list of blueprints together with two indices into it, the current one and the last
 * complete one. Completeness is not stored but worked out from the assembly text whenever it is
 * asked for, so a remembered index is checked again before use. Reads of the current index go
 * through a clamp because the fields are public and may be out of range. When no complete
 * blueprint is left, the built-in base vehicle steps in.
 */
#include "game/constructor/GarageModel.h"

#include <algorithm>

#include "engine/base/Str.h"
#include "game/constructor/VehicleAssemblyModel.h"

namespace lh {

// Every entry must name a connected part, since the fallbacks hand this vehicle out as complete
// without checking it.
const std::string GarageModel::BaseVehicleAssembler =
    "{\"ConnectionModels\":["
    "{\"OwnerPartType\":0,\"OwnerPartName\":\"BaseVehicle\",\"ConnectedPartType\":2,\"ConnectedPartName\":"
    "\"Frame2wSoft\"},"
    "{\"OwnerPartType\":0,\"OwnerPartName\":\"BaseVehicle\",\"ConnectedPartType\":1,\"ConnectedPartName\":"
    "\"CabineType1\"},"
    "{\"OwnerPartType\":2,\"OwnerPartName\":\"Frame2wSoft\",\"ConnectedPartType\":3,\"ConnectedPartName\":"
    "\"WheelType1\"},"
    "{\"OwnerPartType\":2,\"OwnerPartName\":\"Frame2wSoft\",\"ConnectedPartType\":3,\"ConnectedPartName\":"
    "\"WheelType1\"}]}";

GarageModel::GarageModel() {
    VehicleGarageModels.push_back(CreateBaseVehicle());
}

std::shared_ptr<VehicleGarageModel> GarageModel::CurrentVehicle() const {
    const int index = ClampIndex(CurrentVehicleIndex);
    return IsValidIndex(index) ? VehicleGarageModels[index] : nullptr;
}

std::shared_ptr<VehicleGarageModel> GarageModel::PlayableVehicle() const {
    std::shared_ptr<VehicleGarageModel> current = CurrentVehicle();
    if (IsAssembled(current.get())) return current;
    const int index = FindAssembledIndex();
    // Changes to the fallback record are not kept in the garage, as the list does not hold it.
    return index >= 0 ? VehicleGarageModels[index] : CreateBaseVehicle();
}

void GarageModel::SetCurrentVehicleIndex(int index) {
    CurrentVehicleIndex = ClampIndex(index);
}

bool GarageModel::CanDelete(int index) const {
    return index > 0 && index < Count();
}

int GarageModel::AddVehicle(std::shared_ptr<VehicleGarageModel> vehicle) {
    VehicleGarageModels.push_back(std::move(vehicle));
    return Count() - 1;
}

bool GarageModel::RemoveVehicle(int index) {
    if (!CanDelete(index)) return false;
    VehicleGarageModels.erase(VehicleGarageModels.begin() + index);
    // With current 2, removing 1 gives 1, still the same blueprint; removing 2 also gives 1, the
    // entry before it; removing 3 changes nothing.
    if (index <= CurrentVehicleIndex) --CurrentVehicleIndex;
    CurrentVehicleIndex = ClampIndex(CurrentVehicleIndex);
    // A removed entry is forgotten, while one further up the list moves down: with 3 remembered,
    // removing 1 leaves 2.
    if (index == LastAssembledVehicleIndex)
        LastAssembledVehicleIndex = -1;
    else if (index < LastAssembledVehicleIndex)
        --LastAssembledVehicleIndex;
    return true;
}

std::string GarageModel::GenerateVehicleName() const {
    // Deletions can leave the first guess taken: with BaseVehicle and BluePrint2 listed, n starts
    // at 2 and the result is BluePrint3. The loop ends because the list is finite.
    for (int n = Count();; ++n) {
        std::string name = Cat("BluePrint", n);
        const bool taken = std::any_of(VehicleGarageModels.begin(), VehicleGarageModels.end(),
                                       [&](const auto& v) { return v && v->VehicleName == name; });
        if (!taken) return name;
    }
}

bool GarageModel::IsAssembled(const VehicleGarageModel* vehicle) {
    if (!vehicle || vehicle->VehicleAssembler.empty()) return false;
    VehicleAssemblyModel assembly;
    assembly.Deserialize(vehicle->VehicleAssembler);
    // all_of is true for an empty list, so a text without sockets has to be refused here.
    if (assembly.ConnectionModels.empty()) return false;
    return std::all_of(assembly.ConnectionModels.begin(), assembly.ConnectionModels.end(),
                       [](const VehicleConnectionModel& c) { return !c.ConnectedPartName.empty(); });
}

void GarageModel::UpdateLastAssembled() {
    if (IsAssembled(CurrentVehicle().get())) LastAssembledVehicleIndex = ClampIndex(CurrentVehicleIndex);
}

bool GarageModel::SelectAssembledIfCurrentIncomplete() {
    if (IsAssembled(CurrentVehicle().get())) return false;
    int index = FindAssembledIndex();
    if (index < 0) {
        // Nothing in the garage is complete, so the base slot's own content is given up for the
        // built-in vehicle.
        ResetBaseVehicle();
        index = BaseVehicleIndex;
    }
    CurrentVehicleIndex = index;
    LastAssembledVehicleIndex = index;
    return true;
}

void GarageModel::ResetBaseVehicle() {
    // An empty list has no entry 0 to assign to. Otherwise the slot gets a new object, and
    // pointers handed out earlier keep the old record.
    if (VehicleGarageModels.empty())
        VehicleGarageModels.push_back(CreateBaseVehicle());
    else
        VehicleGarageModels[BaseVehicleIndex] = CreateBaseVehicle();
}

std::shared_ptr<VehicleGarageModel> GarageModel::CreateBaseVehicle() {
    auto vehicle = std::make_shared<VehicleGarageModel>();
    vehicle->VehicleName = std::string(BaseVehicleName);
    vehicle->VehicleAssembler = BaseVehicleAssembler;
    return vehicle;
}

int GarageModel::FindAssembledIndex() const {
    // The remembered blueprint may have been edited since, so it must still be complete to be
    // chosen.
    if (IsValidIndex(LastAssembledVehicleIndex) &&
        IsAssembled(VehicleGarageModels[LastAssembledVehicleIndex].get()))
        return LastAssembledVehicleIndex;
    // The search starts from the clamped current index, the one CurrentVehicle shows.
    const int current = ClampIndex(CurrentVehicleIndex);
    // Searches down to the base slot first, then upwards: from 2 in a list of five the order is 1,
    // 0, 3, 4. The current entry is left out because the callers have already found it incomplete.
    for (int i = current - 1; i >= 0; --i)
        if (IsAssembled(VehicleGarageModels[i].get())) return i;
    for (int i = current + 1; i < Count(); ++i)
        if (IsAssembled(VehicleGarageModels[i].get())) return i;
    return -1;
}

bool GarageModel::IsValidIndex(int index) const {
    return index >= 0 && index < Count();
}

int GarageModel::ClampIndex(int index) const {
    // With three entries, 7 becomes 2 and -4 becomes 0. On an empty list the result is -1 or 0,
    // neither of them valid, so callers must still check before indexing.
    return index < 0 ? 0 : std::min(index, Count() - 1);
}

}  // namespace lh

#pragma once
// A vehicle as text: one entry per socket, in socket order, as compact JSON.
#include <string>
#include <string_view>
#include <vector>

#include "game/constructor/VehicleConnectionModel.h"

namespace lh {

class VehicleAssemblyModel {
public:
    std::vector<VehicleConnectionModel> ConnectionModels;

    // The compact text: {"ConnectionModels":[{"OwnerPartType":0,"OwnerPartName":"…",…},…]}.
    std::string Serialize() const;
    // Replaces the entries with those of the text. Keys may come in any order, unknown keys are
    // ignored, a text without the list gives no entries; a text that is not JSON is logged and
    // gives no entries.
    void Deserialize(std::string_view json);
};

}  // namespace lh

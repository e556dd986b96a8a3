#pragma once
// One blueprint of the garage: its name, its assembly text and its picture.
#include <memory>
#include <string>

#include "game/constructor/IconModel.h"

namespace lh {

struct VehicleGarageModel {
    std::string VehicleName;
    // The vehicle's assembly text (see VehicleAssemblyModel).
    std::string VehicleAssembler;
    // Null when the blueprint has no picture yet.
    std::shared_ptr<IconModel> Icon;
};

}  // namespace lh

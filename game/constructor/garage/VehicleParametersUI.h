#pragma once
// The bars of the vehicle's parameters, one per part kind.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"

namespace lh {

class Image;
class Text;

class VehicleParameterUI {
public:
    lh::PartType PartType = lh::PartType::Body;
    Ref<Text> Name;
    // A filled image: the bar.
    Ref<Image> Value;
};

class VehicleParametersUI : public Component {
public:
    std::vector<VehicleParameterUI> parameters;

    // The first bar of that kind shows the value (0 to 1).
    void SetPartValue(lh::PartType partType, float value);
    // Every bar empty.
    void ResetValues();
    // The fill of the first bar of that kind; 0 when there is none.
    float PartValue(lh::PartType partType) const;
};

}  // namespace lh

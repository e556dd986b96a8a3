/*
 * Finds a parameter by part kind in a linear search and keeps its value only in the bar's fill.
 */
#include "game/constructor/garage/VehicleParametersUI.h"

#include "engine/ui/Image.h"

namespace lh {

void VehicleParametersUI::SetPartValue(lh::PartType partType, float value) {
    for (VehicleParameterUI& p : parameters) {
        if (p.PartType != partType) continue;
        if (Image* bar = p.Value.Get()) bar->fillAmount = value;
        // Stops at the first match even when its image is gone, so later entries of the same kind
        // stay unchanged.
        return;
    }
}

void VehicleParametersUI::ResetValues() {
    for (VehicleParameterUI& p : parameters)
        if (Image* bar = p.Value.Get()) bar->fillAmount = 0;
}

float VehicleParametersUI::PartValue(lh::PartType partType) const {
    for (const VehicleParameterUI& p : parameters)
        if (p.PartType == partType) return p.Value ? p.Value->fillAmount : 0;
    return 0;
}

}  // namespace lh

#pragma once
// One page of the slider; its icons are its children and its own layout arranges them.
#include "engine/core/Component.h"

namespace lh {

class SliderPanelUI : public Component {};

}  // namespace lh

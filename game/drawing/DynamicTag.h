#pragma once
// Marks a level object whose body is frozen while a stroke is being drawn.
#include "engine/core/Component.h"

namespace lh {

class DynamicTag : public Component {};

}  // namespace lh

#pragma once
// Clips the drawing and the pointer hits of its object's descendants to its rectangle
// (a scroll view's viewport carries one).
#include "engine/core/Component.h"

namespace lh {

class RectMask : public Component {};

}  // namespace lh

#pragma once
// The editor's palette panel: the buttons that add level shapes.
#include "game/editor/SlidingPanel.h"

namespace lh {

class ObjectPanel : public SlidingPanel {};

}  // namespace lh

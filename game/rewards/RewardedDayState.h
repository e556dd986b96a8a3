#pragma once
// One look of a seven-day card (done, to claim, a later day): its scale, the group of elements
// shown in it, and the colours of its frame and background.
#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace lh {

class CanvasGroup;

struct RewardedDayState {
    float _scaleFactor = 1;
    Ref<CanvasGroup> View;
    Color ColorFrame = Color::White();
    Color ColorBackground = Color::White();
};

}  // namespace lh

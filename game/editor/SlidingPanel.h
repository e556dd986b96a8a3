#pragma once
// A side panel of the editor that slides between its open and closed horizontal places.
#include "engine/core/Component.h"

namespace lh {

class SlidingPanel : public Component {
public:
    static constexpr float SlideSeconds = 0.5f;

    // Anchored x of the panel when open and when closed.
    float openPositionPoint = 0;
    float closePositionPoint = 0;
    bool isOpen = false;

    // Open when closed, closed when open.
    void ChangePosition();
    // Slides the anchored x there over half a second, y kept.
    void ChangePosition(bool toOpen);
};

}  // namespace lh

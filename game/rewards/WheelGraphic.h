#pragma once
// The face of the fortune wheel: n wedges in alternating colours, sector k centred k x (360/n)
// degrees clockwise from the top when the wheel stands at angle 0, turned by the angle of the
// wheel's transform (counter-clockwise positive), with an outline and a hub.
#include <vector>

#include "engine/ui/Graphic.h"

namespace lh {

class WheelGraphic : public Graphic {
public:
    // The wedges' colours, used in turn.
    std::vector<Color> colors;
    int sectorCount = 0;
    // The sector step in degrees (integer division of 360, as the prizes are placed).
    int sectorStep = 0;
    Color lineColor = Color::Black();
    float lineWidth = 5;

    void Draw(Renderer2D& renderer, const DrawArgs& args) override;
};

}  // namespace lh

#pragma once
// A UTF-8 label placed in its rectangle by a nine-way alignment, wrapped at the rectangle's
// width when wrap is on; with bestFit the size shrinks (down to minFontSize) until the text
// fits the rectangle. Sizes are canvas units. Not a raycast target unless turned on, so a
// label never takes a press from the button under it.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace lh {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 10;

    void Draw(Renderer2D& renderer, const DrawArgs& args) override;
};

}  // namespace lh

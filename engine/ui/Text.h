#pragma once
// A UTF-8 label placed in its rectangle by a nine-way alignment, wrapped at the rectangle's
// width when wrap is on; with bestFit the size shrinks (down to minFontSize) until the text
// fits the rectangle. Sizes are canvas units. Not a raycast target unless turned on, so a
// label never takes a press from the button under it.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace lh {

struct TextStyle;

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
    // The font size in canvas units Draw uses in this rectangle (screen pixels, unitScale pixels
    // a unit): fontSize, or with bestFit the largest whole size down to minFontSize that fits.
    float DrawnSize(Renderer2D& renderer, const Rect& rect, float unitScale);

private:
    // The style of this text in the rectangle at fontSize (white).
    TextStyle StyleIn(const Rect& rect, float unitScale) const;

    // The last best fit and what it was found for.
    struct Fit {
        const Renderer2D* renderer = nullptr;
        std::string text;
        float width = 0, height = 0, unitScale = 0, fontSize = 0, minFontSize = 0;
        bool bold = false, wrap = false;
        int size = 0;
    };
    Fit _fit;
};

}  // namespace lh

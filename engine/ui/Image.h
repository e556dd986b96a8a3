#pragma once
// A coloured shape or a texture filling its rectangle, whole (Simple) or in part (Filled):
// a horizontal or vertical bar from one side, or a pie sweeping from one side's middle.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace lh {

enum class ImageShape { Rect, RoundedRect, Circle };
enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills use Left/Right, vertical fills Bottom/Top; a radial fill starts at the
// middle of any side.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    // Drawn instead of the shape when not empty, tinted by the colour.
    Texture sprite;
    // Keeps the sprite's aspect ratio, centred in the rectangle.
    bool preserveAspect = false;
    ImageShape shape = ImageShape::Rect;
    // In canvas units, for RoundedRect.
    float cornerRadius = 16;
    // An outline of the shape drawn over it when the width (canvas units) is above 0.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // 0..1 of the shape shown in Filled mode.
    float fillAmount = 1;

    // Radial fills of a sprite draw the pie in the colour only (the renderer maps textures onto
    // rectangles, not onto arbitrary polygons).
    void Draw(Renderer2D& renderer, const DrawArgs& args) override;
};

}  // namespace lh

#pragma once
// A flat shape or a texture in the world, sized in world units and placed by the transform
// (position, rotation, lossy scale), with a fill colour and an optional outline.
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Tessellation.h"
#include "engine/render/Texture.h"

namespace lh {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Triangle, Star, Polygon };

class SpriteRenderer : public Renderable {
public:
    SpriteShape shape = SpriteShape::Rectangle;
    // Width and height in local world units (the circle's diameter, the star's outer diameter).
    Vec2 size{1, 1};
    Color color = Color::White();
    Color outlineColor = Color::Black();
    // World units, centred on the edge; 0 draws no outline.
    float outlineWidth = 0;
    // Corner radius of RoundedRectangle in world units.
    float cornerRadius = 0.15f;
    // Number of star points and the inner radius as a fraction of the outer one.
    int starPoints = 5;
    float starInnerRatio = 0.5f;
    // Local points of Polygon (any simple polygon), not scaled by size.
    std::vector<Vec2> points;
    // When set, drawn instead of the shape, stretched over size and tinted by color.
    Texture texture;
    bool flipX = false;

    void Draw(const RenderView& view) override;
    // The shape's outline in local units (centred at the origin), before the transform.
    std::vector<Vec2> LocalOutline() const;

private:
    // The outline of the last draw in local units and in pixels, and its triangles: drawn again
    // as they are while the pixels and colours stay the same.
    struct OutlineKey {
        SpriteShape shape;
        Vec2 size;
        float cornerRadius;
        int starPoints;
        float starInnerRatio, unit;
        bool flipX;
        bool operator==(const OutlineKey&) const = default;
    };
    OutlineKey _outlineKey{};
    bool _hasOutline = false;
    std::vector<Vec2> _local, _px, _cachedPx;
    TriangleList _fill, _stroke;
    std::vector<float> _strokeWidth = std::vector<float>(1);
    std::vector<Color> _strokeColor = std::vector<Color>(1);
    Color _cachedColor, _cachedOutlineColor;
    float _cachedWidth = 0;
    bool _cached = false;
};

}  // namespace lh

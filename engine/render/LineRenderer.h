#pragma once
// A thick line through a list of points with round joins and caps; width and colour run
// from the start values to the end values along the line's length.
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Tessellation.h"

namespace lh {

class LineRenderer : public Renderable {
public:
    std::vector<Vec3> positions;
    // True: positions are world points; false: local points of the transform.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();

    void Draw(const RenderView& view) override;
    // The positions as world points.
    std::vector<Vec2> WorldPoints() const;

private:
    // Working lists of Draw, kept so a frame allocates nothing once they have grown, and the
    // last line drawn with its triangles, drawn again while nothing about it changed.
    std::vector<Vec2> _px, _local, _cachedPx;
    std::vector<float> _along, _widths, _cachedWidths;
    std::vector<Color> _colors, _cachedColors;
    TriangleList _triangles;
    bool _cached = false, _cachedLoop = false;
};

}  // namespace lh

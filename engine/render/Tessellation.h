#pragma once
// Turns shapes into triangle lists for Renderer2D (three vertices per triangle, a colour per
// vertex). Pure geometry, no drawing: works in whatever y-up units it is given.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

// Growing triangle list. A list cleared and filled again frame after frame allocates nothing
// once it has grown: the tessellation keeps its working space in it too.
struct TriangleList {
    std::vector<Vec2> vertices;
    std::vector<Color> colors;
    void Add(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);
    void Add(Vec2 a, Vec2 b, Vec2 c, Color color) { Add(a, b, c, color, color, color); }
    // Empties the triangles (the storage stays).
    void Clear() {
        vertices.clear();
        colors.clear();
    }

    struct Scratch {
        // A stroke segment's direction and the corners of its quad.
        struct Corners {
            Vec2 dir, startLeft, startRight, endLeft, endRight;
        };
        std::vector<Corners> corners;
        std::vector<Vec2> points;
        // Where the inner edges of a closed outline's neighbouring segments meet.
        std::vector<Vec2> inner;
        std::vector<float> widths;
        std::vector<Color> colors;
        std::vector<size_t> indices;
    };
    Scratch scratch;
};

namespace Tessellation {
// Segments for a smooth circle of this radius (chord error under a third of a unit).
int CircleSegments(float radius);
// Points around an ellipse, counter-clockwise from angle 0, rotated by degrees (replacing out).
void EllipsePoints(Vec2 center, Vec2 radii, float rotation, int segments, std::vector<Vec2>& out);
// Outline of a rounded rectangle, counter-clockwise; radius is clamped to half the short side
// (replacing out).
void RoundedRectPoints(Rect rect, float radius, std::vector<Vec2>& out);
// Fills a simple polygon of either winding (fan when convex, ear clipping otherwise).
void FillPolygon(const std::vector<Vec2>& points, Color color, TriangleList& out);
// A pie slice from angle `from` (radians) through `sweep` (signed radians).
void Arc(Vec2 center, float radius, float from, float sweep, Color color, TriangleList& out);
// A thick line: a quad per segment, an arc on the outer side of each join, round caps when open.
// widths and colors hold one value per point; a shorter list's last value holds for the points
// past its end (so a single value serves all). A join whose outer
// gap is narrower than maxGap is closed by one triangle instead of an arc. Pieces overlap on the
// inner side of joins, and then it returns true (blend translucent strokes as one layer); a
// closed outline that turns one way only (a rounded rectangle, a circle), of one width and
// colour, is cut into pieces that do not overlap, and like a single segment or a dot it returns
// false.
bool Stroke(const std::vector<Vec2>& points, const std::vector<float>& widths,
            const std::vector<Color>& colors, bool closed, TriangleList& out, float maxGap = 0);
}  // namespace Tessellation

}  // namespace lh

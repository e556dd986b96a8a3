#pragma once
// A piecewise cubic Bezier curve through a list of points, flattened into drawing points.
// Used to smooth lines rebuilt from saved snapshots.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class BezierPath {
public:
    // Flattening stops below this squared length of a piece.
    static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
    // Pieces are halved while the curve bends at their middle by more than about 8 degrees.
    static constexpr float DIVISION_THRESHOLD = -0.99f;

    // Four per segment, neighbouring segments sharing their end points.
    std::vector<Vec3> controlPoints;
    // Number of cubic segments.
    int curveCount = 0;

    // Builds the control points of a curve through the corner-rounded points; scale sets how
    // far the tangent handles reach.
    void Interpolate(const std::vector<Vec3>& segmentPoints, float scale);
    // The curve flattened, segment after segment.
    std::vector<Vec3> GetDrawingPoints2() const;
    // The point at t in 0..1 of one segment.
    Vec3 CalculateBezierPoint(int segment, float t) const;

private:
    // Inserts points of the segment between t0 and t1 at index `at`; returns how many.
    int Refine(int segment, float t0, float t1, std::vector<Vec3>& pts, int at) const;
};

}  // namespace lh

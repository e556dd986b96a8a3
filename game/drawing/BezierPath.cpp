/*
 * Fits a chain of cubic curves to a list of points and turns it into a polyline that is dense
 * where the curve bends. Interpolate has to run first, since it fills the control points and the
 * segment count that the evaluation and the recursive halving in Refine read.
 */
#include "game/drawing/BezierPath.h"

#include <cmath>

#include "game/drawing/SmoothingLine.h"

namespace lh {
namespace {

Vec3 Normalized(Vec3 v) {
    // Nearly coincident points give a zero vector instead of a division by almost zero; a handle
    // built on it collapses onto its point.
    const float l = v.Length();
    return l > 1e-5f ? v * (1 / l) : Vec3{};
}
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float SqrLength(Vec3 v) {
    return Dot(v, v);
}

}  // namespace

void BezierPath::Interpolate(const std::vector<Vec3>& segmentPoints, float scale) {
    const std::vector<Vec3> s = SmoothingLine::Smothing(segmentPoints);
    controlPoints.clear();
    if (s.size() < 2) return;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i == 0) {
            controlPoints.push_back(s[0]);
            controlPoints.push_back(s[0] + (s[1] - s[0]) * scale);
        } else if (i == s.size() - 1) {
            controlPoints.push_back(s[i] - (s[i] - s[i - 1]) * scale);
            controlPoints.push_back(s[i]);
        } else {
            // Both handles lie along the line between the two neighbours, so the curve passes the
            // point without a kink. With (0,0), (4,0), (4,4) and scale 0.25, the handles of the
            // middle point are about (3.29,-0.71) and (4.71,0.71).
            const Vec3 t = Normalized(s[i + 1] - s[i - 1]);
            controlPoints.push_back(s[i] - t * (scale * (s[i] - s[i - 1]).Length()));
            controlPoints.push_back(s[i]);
            controlPoints.push_back(s[i] + t * (scale * (s[i + 1] - s[i]).Length()));
        }
    }
    // The two ends add 2 points each and inner ones 3, so 4 input points give 10 control points
    // and 3 segments.
    curveCount = static_cast<int>((controlPoints.size() - 1) / 3);
}

Vec3 BezierPath::CalculateBezierPoint(int segment, float t) const {
    const Vec3* p = &controlPoints[segment * 3];
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

std::vector<Vec3> BezierPath::GetDrawingPoints2() const {
    std::vector<Vec3> result;
    for (int k = 0; k < curveCount; ++k) {
        std::vector<Vec3> pts{CalculateBezierPoint(k, 0), CalculateBezierPoint(k, 1)};
        Refine(k, 0, 1, pts, 1);
        // A segment starts where the one before it ended.
        result.insert(result.end(), pts.begin() + (k > 0 ? 1 : 0), pts.end());
    }
    return result;
}

int BezierPath::Refine(int segment, float t0, float t1, std::vector<Vec3>& pts, int at) const {
    const Vec3 left = CalculateBezierPoint(segment, t0);
    const Vec3 right = CalculateBezierPoint(segment, t1);
    if (SqrLength(left - right) < MINIMUM_SQR_DISTANCE) return 0;
    const float tm = (t0 + t1) / 2;
    const Vec3 mid = CalculateBezierPoint(segment, tm);
    // Both directions lead away from the middle: a straight piece gives a dot product of -1, a
    // right angle 0. An S-shaped segment can also give -1 at its centre, hence the forced split at
    // 0.5.
    const Vec3 dl = Normalized(left - mid), dr = Normalized(right - mid);
    // The first halving of every segment always happens.
    if (Dot(dl, dr) > DIVISION_THRESHOLD || std::abs(tm - 0.5f) < 0.0001f) {
        // The left half goes in first and shifts the index: with at = 1 and 2 points added, the
        // middle lands at 3 and the right half starts at 4.
        const int a = Refine(segment, t0, tm, pts, at);
        pts.insert(pts.begin() + at + a, mid);
        const int b = Refine(segment, tm, t1, pts, at + a + 1);
        return a + 1 + b;
    }
    return 0;
}

}  // namespace lh

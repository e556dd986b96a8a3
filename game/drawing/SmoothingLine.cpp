/*
 * Adds points after the sharp corners of a polyline and keeps the input points in order. Both
 * Smothing overloads run Round, which asks CornerSteps how many points a corner needs and
 * StepPoint for each one; Xy and Make let it work on Vec2 and Vec3 alike.
 */
#include "game/drawing/SmoothingLine.h"

#include <algorithm>
#include <cmath>

namespace lh {
namespace {

Vec2 Xy(Vec2 p) {
    return p;
}
Vec2 Xy(const Vec3& p) {
    return p.xy();
}
template <class P>
P Make(Vec2 p);
template <>
Vec2 Make<Vec2>(Vec2 p) {
    return p;
}
template <>
Vec3 Make<Vec3>(Vec2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

Vec2 SmoothingLine::Rotate(Vec2 dir, float angle) {
    // The factor is pi / 180. Turning (1, 0) by 90 degrees gives about (0, 1).
    const float a = angle * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    return {dir.x * c - dir.y * s, dir.x * s + dir.y * c};
}

Vec2 SmoothingLine::Direction(Vec2 p0, Vec2 p1) {
    const Vec2 d = p1 - p0;
    return d / d.Length();
}

Vec2 SmoothingLine::StepPoint(Vec2 from, Vec2& dir, float angle) {
    dir = Rotate(dir, angle);
    return from + dir * shiftStep;
}

int SmoothingLine::CornerSteps(Vec2 d1, Vec2 d2, float& turn) {
    const float norms = std::sqrt(d1.SqrLength() * d2.SqrLength());
    // An undefined direction (equal consecutive points) gives NaN here and counts as no turn.
    float angle = 0;
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
    if (norms >= 1e-15f) angle = std::acos(std::clamp(Vec2::Dot(d1, d2) / norms, -1.0f, 1.0f)) * 57.29578f;
    if (!(angle > angleStep + angleStep / 10)) return 0;
    // A cross product of 0 (a reversal) counts as a right turn.
    turn = Vec2::Cross(d1, d2) > 0 ? angleStep : -angleStep;
    // Whole steps only: a turn of 100 degrees gives 3 and one of 50 gives 1. The rest of the turn
    // is left to the segment that follows.
    return static_cast<int>(angle / angleStep);
}

template <class P>
std::vector<P> SmoothingLine::Round(const std::vector<P>& input) {
    if (input.size() < 3) return input;
    std::vector<P> out;
    out.reserve(input.size() * 2);
    out.push_back(input[0]);
    out.push_back(input[1]);
    for (size_t i = 2; i < input.size(); ++i) {
        // Both directions come from the input, so points inserted at one corner do not affect the
        // next.
        const Vec2 d1 = Direction(Xy(input[i - 2]), Xy(input[i - 1]));
        const Vec2 d2 = Direction(Xy(input[i - 1]), Xy(input[i]));
        float turn = 0;
        const int steps = CornerSteps(d1, d2, turn);
        Vec2 dir = d1;
        // Each step starts at the point just added and StepPoint turns dir in place, so a left
        // turn from heading 0 steps along 30, 60 and 90 degrees.
        for (int k = 0; k < steps; ++k) out.push_back(Make<P>(StepPoint(Xy(out.back()), dir, turn)));
        out.push_back(input[i]);
    }
    return out;
}

std::vector<Vec2> SmoothingLine::Smothing(const std::vector<Vec2>& input) {
    return Round(input);
}
std::vector<Vec3> SmoothingLine::Smothing(const std::vector<Vec3>& input) {
    return Round(input);
}

}  // namespace lh

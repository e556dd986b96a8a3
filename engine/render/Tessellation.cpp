#include "engine/render/Tessellation.h"

#include <algorithm>
#include <cmath>

namespace lh {

void TriangleList::Add(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
    vertices.insert(vertices.end(), {a, b, c});
    colors.insert(colors.end(), {ca, cb, cc});
}

namespace Tessellation {
namespace {

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Vec2::Cross(p[i], p[(i + 1) % n]);
    return a / 2;
}

// Drops repeated points (and a last point equal to the first) so every edge has a direction.
void WithoutRepeats(const std::vector<Vec2>& points, float epsilon, bool closed, std::vector<Vec2>& out) {
    out.clear();
    for (Vec2 p : points)
        if (out.empty() || (p - out.back()).SqrLength() > epsilon * epsilon) out.push_back(p);
    if (closed && out.size() > 1 && (out.front() - out.back()).SqrLength() <= epsilon * epsilon)
        out.pop_back();
}

bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Vec2::Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) return false;
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

// The point's value; past the end of a shorter list, its last one.
template <class T>
T At(const std::vector<T>& values, size_t i) {
    return values[std::min(i, values.size() - 1)];
}

}  // namespace

int CircleSegments(float radius) {
    constexpr float kError = 0.3f;
    if (radius <= kError * 2) return 8;
    int n = static_cast<int>(std::ceil(kPi / std::acos(1 - kError / radius)));
    return std::clamp(n, 8, 128);
}

void EllipsePoints(Vec2 center, Vec2 radii, float rotation, int segments, std::vector<Vec2>& out) {
    out.clear();
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        out.push_back(center + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y}.Rotated(rotation));
    }
}

void RoundedRectPoints(Rect rect, float radius, std::vector<Vec2>& out) {
    out.clear();
    float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    if (r <= 0) {
        out.insert(out.end(), {{rect.x, rect.y},
                               {rect.x + rect.w, rect.y},
                               {rect.x + rect.w, rect.y + rect.h},
                               {rect.x, rect.y + rect.h}});
        return;
    }
    const int quarter = std::max(2, CircleSegments(r) / 4);
    const Vec2 centers[4] = {{rect.x + rect.w - r, rect.y + r},
                             {rect.x + rect.w - r, rect.y + rect.h - r},
                             {rect.x + r, rect.y + rect.h - r},
                             {rect.x + r, rect.y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 is the lower right one, its arc runs from -90 to 0 degrees.
        float start = (corner - 1) * kPi / 2;
        for (int i = 0; i <= quarter; ++i) {
            float a = start + (kPi / 2) * i / quarter;
            out.push_back(centers[corner] + Vec2{std::cos(a), std::sin(a)} * r);
        }
    }
}

void FillPolygon(const std::vector<Vec2>& points, Color color, TriangleList& out) {
    std::vector<Vec2>& p = out.scratch.points;
    WithoutRepeats(points, 1e-4f, true, p);
    if (p.size() < 3) return;
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p)) {
        // A zig-zag strip between the two ends of the outline rather than a fan: its triangles
        // are slabs across the shape, whose bounding boxes a rasteriser walks far less of.
        size_t lo = 0, hi = p.size() - 1;
        bool front = true;
        while (hi - lo >= 2) {
            if (front) {
                out.Add(p[lo], p[lo + 1], p[hi], color);
                ++lo;
            } else {
                out.Add(p[lo], p[hi - 1], p[hi], color);
                --hi;
            }
            front = !front;
        }
        return;
    }
    std::vector<size_t>& idx = out.scratch.indices;
    idx.resize(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    for (size_t i = 0; idx.size() > 3 && guard < idx.size();) {
        size_t n = idx.size();
        Vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i % n]], c = p[idx[(i + 1) % n]];
        bool ear = Vec2::Cross(b - a, c - b) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            Vec2 q = p[idx[k]];
            if (q == a || q == b || q == c) continue;
            if (InTriangle(q, a, b, c)) ear = false;
        }
        if (ear) {
            out.Add(a, b, c, color);
            idx.erase(idx.begin() + static_cast<long>(i % n));
            guard = 0;
        } else {
            i = (i + 1) % n;
            ++guard;
        }
    }
    // What is left is a triangle, or a degenerate rest that a fan covers well enough.
    for (size_t i = 1; i + 1 < idx.size(); ++i) out.Add(p[idx[0]], p[idx[i]], p[idx[i + 1]], color);
}

void Arc(Vec2 center, float radius, float from, float sweep, Color color, TriangleList& out) {
    if (radius <= 0 || sweep == 0) return;
    int steps =
        std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (2 * kPi) * CircleSegments(radius))));
    Vec2 prev = center + Vec2{std::cos(from), std::sin(from)} * radius;
    for (int i = 1; i <= steps; ++i) {
        float a = from + sweep * i / steps;
        Vec2 next = center + Vec2{std::cos(a), std::sin(a)} * radius;
        out.Add(center, prev, next, color);
        prev = next;
    }
}

namespace {

// A fan about the centre from one exact corner to another through `sweep` radians; one triangle
// when the outer gap is narrower than maxGap.
void Fan(Vec2 center, Vec2 from, Vec2 to, float sweep, float radius, Color color, float maxGap,
         TriangleList& out) {
    int steps = 1;
    if (std::abs(sweep) * radius > maxGap)
        steps =
            std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (2 * kPi) * CircleSegments(radius))));
    Vec2 prev = from;
    for (int i = 1; i < steps; ++i) {
        Vec2 next = center + (from - center).Rotated(sweep * i / steps * kRad2Deg);
        out.Add(center, prev, next, color);
        prev = next;
    }
    out.Add(center, prev, to, color);
}

// The join at point j between segments a and b: the wedge between their outer corners.
void Join(const TriangleList::Scratch::Corners& a, const TriangleList::Scratch::Corners& b, Vec2 at,
          float radius, Color color, float maxGap, TriangleList& out) {
    const bool leftTurn = Vec2::Cross(a.dir, b.dir) > 0;
    const Vec2 from = leftTurn ? a.endRight : a.endLeft, to = leftTurn ? b.startRight : b.startLeft;
    const float sweep = std::atan2(Vec2::Cross(from - at, to - at), Vec2::Dot(from - at, to - at));
    Fan(at, from, to, sweep, radius, color, maxGap, out);
}

// A closed outline that turns one way only, of one width and colour, as pieces that do not
// overlap: each segment's outer half, the part of its inner half up to where the inner edges of
// its neighbours meet it, and the joins. They cover what the overlapping quads cover. False
// (nothing added) for other outlines, or when a segment is too short for its inner corners.
bool OverlapFreeRing(const std::vector<Vec2>& p, const std::vector<float>& w, const std::vector<Color>& c,
                     const std::vector<TriangleList::Scratch::Corners>& seg, float maxGap,
                     std::vector<Vec2>& inner, TriangleList& out) {
    const size_t n = p.size();
    if (n < 3 || std::any_of(w.begin(), w.end(), [&](float v) { return v != w[0]; }) ||
        std::any_of(c.begin(), c.end(), [&](Color v) { return !(v == c[0]); }))
        return false;
    bool left = false, right = false;
    for (size_t j = 0; j < n; ++j) {
        const float turn = Vec2::Cross(seg[(j + n - 1) % n].dir, seg[j].dir);
        left = left || turn > 1e-6f;
        right = right || turn < -1e-6f;
    }
    if (left == right) return false;
    // Where the inner edges of the segments before and after each point meet.
    inner.resize(n);
    for (size_t j = 0; j < n; ++j) {
        const auto& a = seg[(j + n - 1) % n];
        const auto& b = seg[j];
        const Vec2 aEnd = left ? a.endLeft : a.endRight, bStart = left ? b.startLeft : b.startRight;
        const float den = Vec2::Cross(a.dir, b.dir);
        inner[j] = std::abs(den) <= 1e-6f ? aEnd : aEnd + a.dir * (Vec2::Cross(bStart - aEnd, b.dir) / den);
    }
    for (size_t s = 0; s < n; ++s)
        if (Vec2::Dot(inner[(s + 1) % n] - inner[s], seg[s].dir) < 0) return false;
    for (size_t s = 0; s < n; ++s) {
        const size_t e = (s + 1) % n;
        const auto& k = seg[s];
        const Vec2 outStart = left ? k.startRight : k.startLeft, outEnd = left ? k.endRight : k.endLeft;
        out.Add(p[s], outStart, outEnd, c[0]);
        out.Add(p[s], outEnd, p[e], c[0]);
        out.Add(p[s], p[e], inner[e], c[0]);
        out.Add(p[s], inner[e], inner[s], c[0]);
    }
    for (size_t j = 0; j < n; ++j) Join(seg[(j + n - 1) % n], seg[j], p[j], w[0], c[0], maxGap, out);
    return true;
}

}  // namespace

bool Stroke(const std::vector<Vec2>& points, const std::vector<float>& widths,
            const std::vector<Color>& colors, bool closed, TriangleList& out, float maxGap) {
    if (points.empty() || widths.empty() || colors.empty()) return false;
    // Keep each point's width and colour while dropping repeats.
    std::vector<Vec2>& p = out.scratch.points;
    std::vector<float>& w = out.scratch.widths;
    std::vector<Color>& c = out.scratch.colors;
    p.clear();
    w.clear();
    c.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        if (!p.empty() && (points[i] - p.back()).SqrLength() <= 1e-6f) continue;
        p.push_back(points[i]);
        w.push_back(At(widths, i) / 2);
        c.push_back(At(colors, i));
    }
    if (closed && p.size() > 2 && (p.front() - p.back()).SqrLength() <= 1e-6f) {
        p.pop_back();
        w.pop_back();
        c.pop_back();
    }
    const size_t n = p.size();
    if (n == 1) {
        Arc(p[0], w[0], 0, 2 * kPi, c[0], out);
        return false;
    }
    if (n == 2) closed = false;
    const size_t segments = closed ? n : n - 1;
    // Every piece shares exact corner points with its neighbours (no T-junctions), so a
    // rasteriser leaves no cracks between them.
    using Corners = TriangleList::Scratch::Corners;
    std::vector<Corners>& seg = out.scratch.corners;
    seg.resize(segments);
    for (size_t s = 0; s < segments; ++s) {
        size_t e = (s + 1) % n;
        Vec2 d = (p[e] - p[s]).Normalized(), nrm{-d.y, d.x};
        seg[s] = {d, p[s] + nrm * w[s], p[s] - nrm * w[s], p[e] + nrm * w[e], p[e] - nrm * w[e]};
    }
    if (closed && OverlapFreeRing(p, w, c, seg, maxGap, out.scratch.inner, out)) return false;
    for (size_t s = 0; s < segments; ++s) {
        size_t e = (s + 1) % n;
        const Corners& k = seg[s];
        // Split along the centre line so the end points are vertices too.
        out.Add(p[s], k.startLeft, k.endLeft, c[s], c[s], c[e]);
        out.Add(p[s], k.endLeft, p[e], c[s], c[e], c[e]);
        out.Add(p[s], p[e], k.endRight, c[s], c[e], c[e]);
        out.Add(p[s], k.endRight, k.startRight, c[s], c[e], c[s]);
    }
    for (size_t j = closed ? 0 : 1; j < (closed ? n : n - 1); ++j)
        Join(seg[(j + segments - 1) % segments], seg[j % segments], p[j], w[j], c[j], maxGap, out);
    if (!closed) {
        Fan(p[0], seg[0].startLeft, seg[0].startRight, kPi, w[0], c[0], maxGap, out);
        Fan(p[n - 1], seg.back().endRight, seg.back().endLeft, kPi, w[n - 1], c[n - 1], maxGap, out);
    }
    // Only joins overlap: a single segment's caps meet its quad along its ends.
    return segments > 1;
}

}  // namespace Tessellation
}  // namespace lh

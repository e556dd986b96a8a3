#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace lh {

namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::Cross(a - o, b - o);
}

// True when the corner a-b-c turns by less than a tiny angle either way (or folds back on itself).
bool Flat(Vec2 a, Vec2 b, Vec2 c) {
    const float la = (b - a).Length(), lc = (c - b).Length();
    return std::abs(Cross(a, b, c)) <= 1e-5f * la * lc;
}

// Repeated and collinear points removed, counter-clockwise; empty when nothing with area is left.
std::vector<Vec2> Clean(const std::vector<Vec2>& path) {
    Vec2 lo = path.empty() ? Vec2{} : path.front(), hi = lo;
    for (Vec2 p : path) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    const float weld = 1e-5f * extent;
    std::vector<Vec2> pts;
    for (Vec2 p : path)
        if (std::isfinite(p.x) && std::isfinite(p.y) && (pts.empty() || Vec2::Distance(p, pts.back()) > weld))
            pts.push_back(p);
    while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) <= weld) pts.pop_back();
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            const size_t n = pts.size();
            if (Flat(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
    if (pts.size() < 3) return {};
    float area2 = 0;
    for (size_t i = 0; i < pts.size(); ++i) area2 += Vec2::Cross(pts[i], pts[(i + 1) % pts.size()]);
    if (std::abs(area2) <= 1e-8f * extent * extent) return {};
    if (area2 < 0) std::reverse(pts.begin(), pts.end());
    return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over a counter-clockwise polygon; triangles as index triples. A path that is
// not simple may leave a remainder no ear can be cut from: the triangles found so far stand.
std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& pts) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> tris;
    size_t i = 0, sinceCut = 0;
    while (ring.size() > 3 && sinceCut < ring.size()) {
        const size_t n = ring.size();
        i %= n;
        const int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
        bool cut = Flat(pts[a], pts[b], pts[c]);
        if (!cut && Cross(pts[a], pts[b], pts[c]) > 0) {
            cut = true;
            for (int k : ring) {
                if (k == a || k == b || k == c || pts[k] == pts[a] || pts[k] == pts[b] || pts[k] == pts[c])
                    continue;
                if (InTriangle(pts[k], pts[a], pts[b], pts[c])) {
                    cut = false;
                    break;
                }
            }
            if (cut) tris.push_back({a, b, c});
        }
        if (cut) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            sinceCut = 0;
        } else {
            ++i;
            ++sinceCut;
        }
    }
    if (ring.size() == 3 && !Flat(pts[ring[0]], pts[ring[1]], pts[ring[2]]) &&
        Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0)
        tris.push_back(ring);
    return tris;
}

bool Convex(const std::vector<Vec2>& pts, const std::vector<int>& poly) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[poly[(i + n - 1) % n]], b = pts[poly[i]], c = pts[poly[(i + 1) % n]];
        if (Cross(a, b, c) < 0 && !Flat(a, b, c)) return false;
    }
    return true;
}

uint64_t EdgeKey(int from, int to) {
    return (static_cast<uint64_t>(from) << 32) | static_cast<uint32_t>(to);
}

// The union of p (which has edge u->v) and q (which has v->u), counter-clockwise.
std::vector<int> Join(const std::vector<int>& p, const std::vector<int>& q, int u, int v) {
    auto rotated = [](const std::vector<int>& poly, int first) {
        std::vector<int> out(poly.size());
        const size_t at = static_cast<size_t>(std::find(poly.begin(), poly.end(), first) - poly.begin());
        for (size_t i = 0; i < poly.size(); ++i) out[i] = poly[(at + i) % poly.size()];
        return out;
    };
    std::vector<int> out = rotated(p, v);   // v ... u
    std::vector<int> rest = rotated(q, u);  // u ... v
    out.insert(out.end(), rest.begin() + 1, rest.end() - 1);
    return out;
}

// Greedy merging of neighbours across shared diagonals while the result stays convex.
void Merge(const std::vector<Vec2>& pts, std::vector<std::vector<int>>& polys, int maxVertices) {
    std::unordered_map<uint64_t, int> owner;
    for (size_t i = 0; i < polys.size(); ++i)
        for (size_t k = 0; k < polys[i].size(); ++k)
            owner[EdgeKey(polys[i][k], polys[i][(k + 1) % polys[i].size()])] = static_cast<int>(i);
    std::vector<bool> alive(polys.size(), true);
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < polys.size(); ++i) {
            for (size_t k = 0; alive[i] && k < polys[i].size(); ++k) {
                const int u = polys[i][k], v = polys[i][(k + 1) % polys[i].size()];
                auto it = owner.find(EdgeKey(v, u));
                if (it == owner.end() || it->second == static_cast<int>(i) || !alive[it->second]) continue;
                const int j = it->second;
                std::vector<int> joined = Join(polys[i], polys[j], u, v);
                if (static_cast<int>(joined.size()) > maxVertices || !Convex(pts, joined)) continue;
                owner.erase(EdgeKey(u, v));
                owner.erase(EdgeKey(v, u));
                polys[i] = std::move(joined);
                alive[j] = false;
                for (size_t e = 0; e < polys[i].size(); ++e)
                    owner[EdgeKey(polys[i][e], polys[i][(e + 1) % polys[i].size()])] = static_cast<int>(i);
                merged = true;
                k = static_cast<size_t>(-1);
            }
        }
    }
    std::vector<std::vector<int>> kept;
    for (size_t i = 0; i < polys.size(); ++i)
        if (alive[i]) kept.push_back(std::move(polys[i]));
    polys = std::move(kept);
}

}  // namespace

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& path, int maxVertices) {
    const std::vector<Vec2> pts = Clean(path);
    if (pts.empty()) return {};
    std::vector<std::vector<int>> polys = Triangulate(pts);
    Merge(pts, polys, std::max(3, maxVertices));
    std::vector<std::vector<Vec2>> out;
    out.reserve(polys.size());
    for (const auto& poly : polys) {
        std::vector<Vec2> piece;
        for (int idx : poly) piece.push_back(pts[idx]);
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace lh

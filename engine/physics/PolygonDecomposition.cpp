#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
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

// Convex hull, counter-clockwise, without repeated or collinear points (monotone chain).
std::vector<Vec2> Hull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return {};
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

float Area(const std::vector<Vec2>& poly) {
    float area2 = 0;
    for (size_t i = 0; i < poly.size(); ++i) area2 += Vec2::Cross(poly[i], poly[(i + 1) % poly.size()]);
    return area2 / 2;
}

// The union of convex pieces, asked whether points lie within a distance of it.
class ConvexUnion {
public:
    ConvexUnion(const std::vector<std::vector<Vec2>>& pieces, float tolerance) : _tolerance(tolerance) {
        for (const std::vector<Vec2>& piece : pieces) _pieces.push_back(Piece::Of(piece));
        Bucket();
    }

    // True when q lies within the tolerance of some piece (of its edges' lines, near corners).
    bool Near(Vec2 q) const {
        const float t = _tolerance;
        const int cx = Cell(q.x, _lo.x), cy = Cell(q.y, _lo.y);
        if (cx < 0 || cy < 0 || cx >= _columns || cy >= _rows) return false;
        for (int index : _cells[size_t(cy) * size_t(_columns) + size_t(cx)]) {
            const Piece& p = _pieces[size_t(index)];
            if (p.Within(q, t)) return true;
        }
        return false;
    }

    // True when the whole convex polygon lies within the tolerance: its edges sampled at the
    // tolerance's spacing, and its inside on a grid for holes the edges do not touch. Points
    // inside `known` (convex polygons found to lie within it already) are not asked again:
    // merging a run asks only about what the new hull adds to the run's hull and the piece.
    bool Covers(const std::vector<Vec2>& poly, std::initializer_list<const std::vector<Vec2>*> known) const {
        std::vector<Piece> inside;
        for (const std::vector<Vec2>* k : known) inside.push_back(Piece::Of(*k));
        // On a known polygon's edge counts as inside it: its sides are where the new hull runs.
        const float onEdge = _tolerance / 100;
        auto inKnown = [&](Vec2 q) {
            for (const Piece& k : inside)
                if (k.Within(q, onEdge)) return true;
            return false;
        };
        auto covered = [&](Vec2 q) { return inKnown(q) || Near(q); };
        // Every point asked about lies in the polygon's box or a piece's: the largest coordinate
        // of those bounds how far rounding to float can move a point and a test.
        float size = _size;
        for (Vec2 p : poly) size = std::max({size, std::abs(p.x), std::abs(p.y)});
        const double margin = 64 * double(std::numeric_limits<float>::epsilon()) * (double(size) + 1);
        std::vector<Span> sure;
        std::vector<uint8_t> seen(_pieces.size());
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            // An edge with both ends in one known (convex) polygon lies in it all along.
            if (std::any_of(inside.begin(), inside.end(),
                            [&](const Piece& k) { return k.Within(a, onEdge) && k.Within(b, onEdge); }))
                continue;
            // An edge longer than any stroke drawn on a screen (the points of a saved level may
            // lie anywhere) is not sampled: the pieces stay apart, which covers the shape too.
            const float reach = Vec2::Distance(a, b) / _tolerance;
            if (!(reach <= kMaxEdgeSamples)) return false;
            const int steps = std::max(1, static_cast<int>(std::ceil(reach)));
            if (steps < 2) continue;
            // A long edge (the side of a hull along a straight run) has thousands of samples:
            // those that surely pass are told from the pieces along it at once, and only the
            // rest are tested one by one.
            SurelyCovered(a, b, steps, inside, onEdge, margin, sure, seen);
            size_t next = 0;
            for (int s = 1; s < steps; ++s) {
                while (next < sure.size() && sure[next].last < s * 1.0 / steps) ++next;
                if (next < sure.size() && sure[next].first <= s * 1.0 / steps) continue;
                if (!covered(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)))) return false;
            }
        }
        Vec2 lo = poly.front(), hi = lo;
        for (Vec2 p : poly) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        constexpr int Grid = 24;
        for (int gy = 1; gy < Grid; ++gy) {
            const float y = lo.y + (hi.y - lo.y) * static_cast<float>(gy) / Grid;
            // Most of the hull is the run's hull and the piece: a point in those is covered
            // whether or not it is in the hull, and is not tested against the hull's sides.
            // Along a row, where that is sure is told at once.
            sure.clear();
            for (const Piece& k : inside)
                sure.push_back(SurelyWithin(k, {lo.x, y}, {hi.x, y}, onEdge, margin));
            Join(sure);
            size_t next = 0;
            for (int gx = 1; gx < Grid; ++gx) {
                const double at = gx * 1.0 / Grid;
                while (next < sure.size() && sure[next].last < at) ++next;
                if (next < sure.size() && sure[next].first <= at) {
                    // On to the first column past the span.
                    gx = std::max(gx, static_cast<int>(std::floor(sure[next].last * Grid)));
                    continue;
                }
                const Vec2 q{lo.x + (hi.x - lo.x) * static_cast<float>(gx) / Grid, y};
                if (inKnown(q)) continue;
                // Corner by corner, the last with the first (a wrap, not a division per corner).
                bool inPoly = Cross(poly.back(), poly.front(), q) >= 0;
                for (size_t i = 0; i + 1 < poly.size() && inPoly; ++i)
                    inPoly = Cross(poly[i], poly[i + 1], q) >= 0;
                if (inPoly && !Near(q)) return false;
            }
        }
        return true;
    }

private:
    // Samples along one edge at most: 164 units at the colliders' tolerance, several screens.
    static constexpr float kMaxEdgeSamples = 1 << 16;
    struct Edge {
        Vec2 normal;
        float offset;
    };
    // Parameters along an edge, from its start (0) to its end (1).
    struct Span {
        double first, last;
        int piece = -1;  // while being collected
    };
    // A convex polygon (counter-clockwise) as the half-planes of its edges, with its box.
    struct Piece {
        std::vector<Edge> edges;
        Vec2 lo, hi;

        static Piece Of(const std::vector<Vec2>& poly) {
            Piece p;
            p.lo = p.hi = poly.front();
            for (size_t i = 0; i < poly.size(); ++i) {
                const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
                const Vec2 n = Vec2(b.y - a.y, a.x - b.x).Normalized();  // outward
                p.edges.push_back({n, Vec2::Dot(n, a)});
                p.lo = {std::min(p.lo.x, a.x), std::min(p.lo.y, a.y)};
                p.hi = {std::max(p.hi.x, a.x), std::max(p.hi.y, a.y)};
            }
            return p;
        }
        // True when q lies no further than t outside every edge's line.
        bool Within(Vec2 q, float t) const {
            if (q.x < lo.x - t || q.x > hi.x + t || q.y < lo.y - t || q.y > hi.y + t) return false;
            for (const Edge& e : edges)
                if (Vec2::Dot(e.normal, q) - e.offset > t) return false;
            return true;
        }
    };

    int Cell(float v, float lo) const { return static_cast<int>(std::floor((v - lo) / _cellSize)); }

    // Where along a -> b the points sure to pass Within(q, t) of the piece lie (empty when
    // first > last). Worked out in double, short of the float test by `margin`, which must be
    // well above what rounding the point and the test to float can move them by.
    static Span SurelyWithin(const Piece& p, Vec2 a, Vec2 b, float t, double margin) {
        const double ax = a.x, ay = a.y, dx = double(b.x) - ax, dy = double(b.y) - ay;
        Span span{0, 1};
        // c0 + c1 * s <= r; a bound that is not a number leaves nothing sure.
        auto clip = [&span](double c0, double c1, double r) {
            if (!(c1 > 0 || c1 < 0)) {
                if (!(c0 <= r)) span = {1, 0};
                return;
            }
            const double s = (r - c0) / c1;
            if (s != s)
                span = {1, 0};
            else if (c1 > 0)
                span.last = std::min(span.last, s);
            else
                span.first = std::max(span.first, s);
        };
        clip(-ax, -dx, -(double(p.lo.x) - t) - margin);
        clip(ax, dx, double(p.hi.x) + t - margin);
        clip(-ay, -dy, -(double(p.lo.y) - t) - margin);
        clip(ay, dy, double(p.hi.y) + t - margin);
        for (const Edge& e : p.edges)
            clip(e.normal.x * ax + e.normal.y * ay - e.offset, e.normal.x * dx + e.normal.y * dy, t - margin);
        return span;
    }

    // The parts of a -> b sure to be covered, by a known polygon (within onEdge) or by a piece
    // in a cell the edge runs through (within the tolerance), joined and in order. `seen` marks
    // the pieces looked at (as many as there are pieces, all false; left so).
    void SurelyCovered(Vec2 a, Vec2 b, int steps, const std::vector<Piece>& known, float onEdge,
                       double margin, std::vector<Span>& spans, std::vector<uint8_t>& seen) const {
        spans.clear();
        for (const Piece& k : known) spans.push_back(SurelyWithin(k, a, b, onEdge, margin));
        const size_t first = spans.size();
        // The cells along the edge, visited at half a cell's spacing (cells are no smaller than
        // the samples' spacing).
        const int visits = static_cast<int>(
            std::min(2.0 * steps + 2, 2 + 2 * std::ceil(double(Vec2::Distance(a, b)) / _cellSize)));
        for (int v = 0; v <= visits && !_pieces.empty(); ++v) {
            const Vec2 q = a + (b - a) * (static_cast<float>(v) / static_cast<float>(visits));
            const int cx = Cell(q.x, _lo.x), cy = Cell(q.y, _lo.y);
            if (cx < 0 || cy < 0 || cx >= _columns || cy >= _rows) continue;
            for (int index : _cells[size_t(cy) * size_t(_columns) + size_t(cx)]) {
                if (seen[size_t(index)]) continue;
                seen[size_t(index)] = 1;
                spans.push_back(SurelyWithin(_pieces[size_t(index)], a, b, _tolerance, margin));
                spans.back().piece = index;
            }
        }
        for (size_t i = first; i < spans.size(); ++i) seen[size_t(spans[i].piece)] = 0;
        Join(spans);
    }

    // The non-empty spans joined where they overlap, in order.
    static void Join(std::vector<Span>& spans) {
        std::erase_if(spans, [](const Span& s) { return !(s.first <= s.last); });
        std::sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.first < y.first; });
        size_t kept = 0;
        for (const Span& s : spans) {
            if (kept > 0 && s.first <= spans[kept - 1].last)
                spans[kept - 1].last = std::max(spans[kept - 1].last, s.last);
            else
                spans[kept++] = s;
        }
        spans.resize(kept);
    }

    // A grid of square cells, about a piece in size, listing the pieces whose boxes (widened by
    // the tolerance) reach into each: a point asks only its cell's pieces.
    void Bucket() {
        if (_pieces.empty()) return;
        const float t = _tolerance;
        _lo = _pieces.front().lo;
        Vec2 hi = _pieces.front().hi;
        float sizes = 0;
        for (const Piece& p : _pieces) {
            _size = std::max({_size, std::abs(p.lo.x), std::abs(p.lo.y), std::abs(p.hi.x), std::abs(p.hi.y)});
            _lo = {std::min(_lo.x, p.lo.x), std::min(_lo.y, p.lo.y)};
            hi = {std::max(hi.x, p.hi.x), std::max(hi.y, p.hi.y)};
            sizes += std::max(p.hi.x - p.lo.x, p.hi.y - p.lo.y);
        }
        _lo -= Vec2{t, t};
        hi += Vec2{t, t};
        constexpr int MaxCells = 128;  // along either side
        const float extent = std::max(hi.x - _lo.x, hi.y - _lo.y);
        _cellSize = std::max({sizes / static_cast<float>(_pieces.size()), extent / MaxCells, t});
        _columns = Cell(hi.x, _lo.x) + 1;
        _rows = Cell(hi.y, _lo.y) + 1;
        _cells.assign(size_t(_columns) * size_t(_rows), {});
        for (size_t i = 0; i < _pieces.size(); ++i) {
            const Piece& p = _pieces[i];
            for (int y = Cell(p.lo.y - t, _lo.y); y <= std::min(Cell(p.hi.y + t, _lo.y), _rows - 1); ++y)
                for (int x = Cell(p.lo.x - t, _lo.x); x <= std::min(Cell(p.hi.x + t, _lo.x), _columns - 1);
                     ++x)
                    _cells[size_t(std::max(y, 0)) * size_t(_columns) + size_t(std::max(x, 0))].push_back(
                        static_cast<int>(i));
        }
    }

    std::vector<Piece> _pieces;
    // The largest coordinate of the pieces' boxes.
    float _size = 0;
    float _tolerance;
    Vec2 _lo;
    float _cellSize = 1;
    int _columns = 0, _rows = 0;
    std::vector<std::vector<int>> _cells;
};

}  // namespace

std::vector<std::vector<Vec2>> MergeConvexChain(const std::vector<std::vector<Vec2>>& pieces, int maxVertices,
                                                float tolerance) {
    std::vector<std::vector<Vec2>> solid;
    for (const std::vector<Vec2>& piece : pieces) {
        std::vector<Vec2> hull = Hull(piece);
        if (!hull.empty() && Area(hull) > tolerance * tolerance) solid.push_back(std::move(hull));
    }
    const ConvexUnion shape(solid, tolerance);
    std::vector<std::vector<Vec2>> out;
    std::vector<Vec2> hull;  // of the run being merged
    for (const std::vector<Vec2>& piece : solid) {
        if (!hull.empty()) {
            std::vector<Vec2> points = hull;
            points.insert(points.end(), piece.begin(), piece.end());
            std::vector<Vec2> joined = Hull(std::move(points));
            if (!joined.empty() && static_cast<int>(joined.size()) <= maxVertices &&
                shape.Covers(joined, {&hull, &piece})) {
                hull = std::move(joined);
                continue;
            }
            out.push_back(std::move(hull));
        }
        hull = piece;
    }
    if (!hull.empty()) out.push_back(std::move(hull));
    return out;
}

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

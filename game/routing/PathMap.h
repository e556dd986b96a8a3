#pragma once
// The grid of one route search: the box spanned by the two points plus a margin of mapExt
// cells on every side. Cell (i, j) is centred at origin + (i, j) * tileSize and covers the
// half-open square of one cell around its centre.
#include <algorithm>
#include <vector>

#include "game/routing/Node.h"

namespace lh {

class PathMap {
public:
    // Cells of margin around the box of the two points.
    static constexpr int mapExt = 10;

    // Lays the grid out for a search from -> to; the end cell moves to the nearest walkable
    // cell when it is blocked (the test as in Node::IsWalkable). False when no walkable cell
    // can stand in for it (no map).
    template <class Walkable>
    bool Build(Vec2 from, Vec2 to, float tileSize, const Walkable& walkable) {
        if (!LayOut(from, to, tileSize)) return false;
        if (!endNode->IsWalkable(walkable, tileSize)) endNode = SubstituteEnd(endNode, startNode, walkable);
        return endNode != nullptr;
    }
    // The centres of the first and the last cell of the grid Build lays out for from -> to.
    static void CellCentres(Vec2 from, Vec2 to, float tileSize, Vec2& first, Vec2& last);
    // The cell at indices, or null outside the grid. Cells are laid out on first access, so a
    // search touches only the cells it reaches.
    Node* At(int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return &Cell(x, y);
    }
    // The neighbour of a cell at an offset of at most one cell; outside the grid it is a
    // closed, blocked border cell, so searches need no bounds tests.
    Node& Neighbour(const Node& n, int dx, int dy) { return Cell(n.x + dx, n.y + dy); }
    // Indices of the cell whose square holds the point.
    int CellX(float worldX) const;
    int CellY(float worldY) const;
    // Walkability of a cell of this map.
    template <class Walkable>
    bool IsWalkable(Node& n, const Walkable& walkable) const {
        return n.IsWalkable(walkable, tileSize);
    }

    int width = 0, height = 0;
    float tileSize = 0;
    Node* startNode = nullptr;
    Node* endNode = nullptr;

private:
    // The stored cell at indices from -1 to width (or height), laid out for this build.
    Node& Cell(int x, int y) {
        Node& n = _nodes[(x + 1) + (y + 1) * _stride];
        if (n._build != _build) LayOut(n, x, y);
        return n;
    }
    // The grid's size in cells and its first cell's centre for a search from -> to.
    static void Span(Vec2 from, Vec2 to, float size, int& w, int& h, Vec2& origin);
    // Sizes the grid and finds the start and end cells; false when either lies outside it.
    bool LayOut(Vec2 from, Vec2 to, float size);
    // Makes the cell current for this build; a cell outside the grid becomes a border cell.
    void LayOut(Node& n, int x, int y);
    // The walkable cell nearest to the blocked end cell, ring by ring; null when none.
    template <class Walkable>
    Node* SubstituteEnd(Node* end, Node* start, const Walkable& walkable);

    Vec2 _origin;
    // Node storage reused between builds, with a border one cell wide around the grid; a cell is
    // current when it carries this build's number.
    std::vector<Node> _nodes;
    int _stride = 0;
    unsigned _build = 0;
};

template <class Walkable>
Node* PathMap::SubstituteEnd(Node* end, Node* start, const Walkable& walkable) {
    auto sqr = [](int v) { return v * v; };
    for (int r = 1; r < std::min(width, height); ++r) {
        Node* best = nullptr;
        int bestEnd = 0, bestStart = 0;
        auto consider = [&](int x, int y) {
            Node* n = At(x, y);
            if (!n || !IsWalkable(*n, walkable)) return;
            const int toEnd = sqr(x - end->x) + sqr(y - end->y);
            const int toStart = sqr(x - start->x) + sqr(y - start->y);
            if (!best || toEnd < bestEnd || (toEnd == bestEnd && toStart < bestStart)) {
                best = n;
                bestEnd = toEnd;
                bestStart = toStart;
            }
        };
        // The square ring at Chebyshev distance r: its top and bottom rows, then its sides.
        for (int x = end->x - r; x <= end->x + r; ++x) {
            consider(x, end->y - r);
            consider(x, end->y + r);
        }
        for (int y = end->y - r + 1; y <= end->y + r - 1; ++y) {
            consider(end->x - r, y);
            consider(end->x + r, y);
        }
        if (best) return best;
    }
    return nullptr;
}

}  // namespace lh

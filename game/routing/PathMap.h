#pragma once
// The grid of one route search: the box spanned by the two points plus a margin of mapExt
// cells on every side. Cell (i, j) is centred at origin + (i, j) * tileSize and covers the
// half-open square of one cell around its centre.
#include <vector>

#include "game/routing/Node.h"

namespace lh {

class PathMap {
public:
    // Cells of margin around the box of the two points.
    static constexpr int mapExt = 10;

    // Lays the grid out for a search from -> to; the end cell moves to the nearest walkable
    // cell when it is blocked. False when no walkable cell can stand in for it (no map). The
    // test must outlive the map's use.
    bool Build(Vec2 from, Vec2 to, float tileSize, const WalkableTest& walkable);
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
    bool IsWalkable(Node& n) const { return n.IsWalkable(*_walkable, tileSize); }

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
    // Makes the cell current for this build; a cell outside the grid becomes a border cell.
    void LayOut(Node& n, int x, int y);
    // The walkable cell nearest to the blocked end cell, ring by ring; null when none.
    Node* SubstituteEnd(Node* end, Node* start);

    Vec2 _origin;
    // Node storage reused between builds, with a border one cell wide around the grid; a cell is
    // current when it carries this build's number.
    std::vector<Node> _nodes;
    int _stride = 0;
    unsigned _build = 0;
    const WalkableTest* _walkable = nullptr;
};

}  // namespace lh

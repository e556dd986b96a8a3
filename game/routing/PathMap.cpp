/*
 * Sizes the search grid and maps world positions to cells. Starting a build only raises a number;
 * a stored cell is reset when it is next accessed and its number differs, so a large grid costs
 * little if few cells are visited.
 */
#include "game/routing/PathMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lh {

void PathMap::Span(Vec2 from, Vec2 to, float size, int& w, int& h, Vec2& origin) {
    // Points 1 apart with cells of 0.25 give 4 + 20 = 24 cells.
    w = static_cast<int>(std::abs(from.x - to.x) / size + 2 * mapExt);
    h = static_cast<int>(std::abs(from.y - to.y) / size + 2 * mapExt);
    origin = {std::min(from.x, to.x) - mapExt * size, std::min(from.y, to.y) - mapExt * size};
}

void PathMap::CellCentres(Vec2 from, Vec2 to, float size, Vec2& first, Vec2& last) {
    int w = 0, h = 0;
    Span(from, to, size, w, h, first);
    last = {first.x + (w - 1) * size, first.y + (h - 1) * size};
}

bool PathMap::LayOut(Vec2 from, Vec2 to, float size) {
    tileSize = size;
    Span(from, to, size, width, height, _origin);
    _stride = width + 2;
    const size_t cells = static_cast<size_t>(_stride) * (height + 2);
    // Growing may move the nodes, so the start and end pointers are taken only after this.
    if (_nodes.size() < cells) _nodes.resize(cells);
    if (++_build == 0) {
        // The build number wrapped around: forget every cell once.
        for (Node& n : _nodes) n._build = 0;
        _build = 1;
    }
    startNode = At(CellX(from.x), CellY(from.y));
    endNode = At(CellX(to.x), CellY(to.y));
    return startNode && endNode;
}

void PathMap::LayOut(Node& n, int x, int y) {
    n.x = static_cast<int16_t>(x);
    n.y = static_cast<int16_t>(y);
    n.xCoord = _origin.x + x * tileSize;
    n.yCoord = _origin.y + y * tileSize;
    // Border cells can share an ID with a real cell, but being closed they never enter the search.
    n.ID = x + y * width;
    n.parent = nullptr;
    n.F = n.G = n.H = 0;
    n.sortedIndex = -1;
    const bool border = x < 0 || y < 0 || x >= width || y >= height;
    n.closed = border;
    n._walkable = border ? 0 : -1;
    n._build = _build;
}

int PathMap::CellX(float worldX) const {
    // Floor, unlike a plain cast, also rounds negative values down, so positions left of the grid
    // do not land in column 0.
    return static_cast<int>(std::floor((worldX - _origin.x) / tileSize + 0.5f));
}

int PathMap::CellY(float worldY) const {
    return static_cast<int>(std::floor((worldY - _origin.y) / tileSize + 0.5f));
}

}  // namespace lh

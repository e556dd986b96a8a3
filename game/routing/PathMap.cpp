#include "game/routing/PathMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lh {

bool PathMap::Build(Vec2 from, Vec2 to, float size, const WalkableTest& walkable) {
    _walkable = &walkable;
    tileSize = size;
    width = static_cast<int>(std::abs(from.x - to.x) / size + 2 * mapExt);
    height = static_cast<int>(std::abs(from.y - to.y) / size + 2 * mapExt);
    _origin = {std::min(from.x, to.x) - mapExt * size, std::min(from.y, to.y) - mapExt * size};
    _stride = width + 2;
    const size_t cells = static_cast<size_t>(_stride) * (height + 2);
    if (_nodes.size() < cells) _nodes.resize(cells);
    if (++_build == 0) {
        // The build number wrapped around: forget every cell once.
        for (Node& n : _nodes) n._build = 0;
        _build = 1;
    }
    startNode = At(CellX(from.x), CellY(from.y));
    endNode = At(CellX(to.x), CellY(to.y));
    if (!startNode || !endNode) return false;
    if (!IsWalkable(*endNode)) endNode = SubstituteEnd(endNode, startNode);
    return endNode != nullptr;
}

void PathMap::LayOut(Node& n, int x, int y) {
    n.x = static_cast<int16_t>(x);
    n.y = static_cast<int16_t>(y);
    n.xCoord = _origin.x + x * tileSize;
    n.yCoord = _origin.y + y * tileSize;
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
    return static_cast<int>(std::floor((worldX - _origin.x) / tileSize + 0.5f));
}

int PathMap::CellY(float worldY) const {
    return static_cast<int>(std::floor((worldY - _origin.y) / tileSize + 0.5f));
}

Node* PathMap::SubstituteEnd(Node* end, Node* start) {
    auto sqr = [](int v) { return v * v; };
    for (int r = 1; r < std::min(width, height); ++r) {
        Node* best = nullptr;
        int bestEnd = 0, bestStart = 0;
        auto consider = [&](int x, int y) {
            Node* n = At(x, y);
            if (!n || !IsWalkable(*n)) return;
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

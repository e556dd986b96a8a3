#pragma once
// One cell of the route search grid, laid out by its PathMap. Its walkability is asked of the
// free-space test the first time it is needed and kept. Kept small: a search walks many.
#include <cstdint>

#include "engine/base/Math.h"

namespace lh {

class Node {
public:
    // Always 0: the grid lies in the plane of the level.
    static constexpr float zCoord = 0;

    // Free at the cell centre with the cell size (lazyTileSize) as diameter; asks `test` only
    // the first time. The test is called as test(position, diameter) and says whether a circle
    // of that diameter there overlaps nothing.
    template <class Walkable>
    bool IsWalkable(const Walkable& test, float lazyTileSize) {
        if (_walkable < 0) _walkable = test(Coord(), lazyTileSize) ? 1 : 0;
        return _walkable == 1;
    }
    Vec2 Coord() const { return {xCoord, yCoord}; }

    // Cell indices (a grid is far smaller than 32768 cells across).
    int16_t x = 0, y = 0;
    // World position of the cell centre.
    float xCoord = 0, yCoord = 0;
    // x + y * map width.
    int ID = 0;
    Node* parent = nullptr;
    int F = 0, G = 0, H = 0;
    // Position in the search heap; -1 when not in it (so >= 0 means the node is open).
    int sortedIndex = -1;
    // Already expanded by the search.
    bool closed = false;

private:
    friend class PathMap;
    // -1 unknown, 0 blocked, 1 free.
    signed char _walkable = -1;
    // The map build this cell was laid out for.
    unsigned _build = 0;
};

}  // namespace lh

#pragma once
// A* route search over a PathMap grid, with a binary min-heap as the open list. The search
// state is kept between calls only to reuse its buffers; every call rebuilds it.
#include <vector>

#include "game/routing/PathMap.h"

namespace lh {

class Pathfinder2D {
public:
    // Adds to the heuristic's weight of 10 per cell (10 + 10 x aggression).
    static inline int HeuristicAggression = 0;
    // Eight neighbours (diagonal steps cost 14) instead of four.
    static inline bool MoveDiagonal = true;

    // Fills route with the points from `start` (exact) through cell centres to the end cell's
    // centre (or the walkable cell standing in for it). False, route empty, when there is no
    // map, the search runs dry or the route would have only two points.
    static bool FindPath(Vec2 start, Vec2 end, float step, const WalkableTest& walkable,
                         std::vector<Vec2>& route);

private:
    // An open node and its F; the node knows its place in the heap (sortedIndex).
    struct HeapEntry {
        Node* node;
        int F;
    };
    // Open and closed membership live on the nodes (sortedIndex >= 0, closed), which the map
    // lays out fresh for every search.
    struct State {
        PathMap Map;
        std::vector<HeapEntry> sortedOpenList;
    };
    static State& Search();
    static void Push(State& s, Node* node);
    static Node* PopLowest(State& s);
    // Moves the entry at index up while its F is strictly less than its parent's.
    static void SiftUp(State& s, int index);
    static void SiftDown(State& s, int index);
    static void BuildRoute(State& s, Vec2 start, std::vector<Vec2>& route);
};

}  // namespace lh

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
    // map, the search runs dry or the route would have only two points. The free-space test is
    // called as walkable(position, diameter) (see Node::IsWalkable).
    template <class Walkable>
    static bool FindPath(Vec2 start, Vec2 end, float step, const Walkable& walkable,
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
    // Clears the open list and opens the start cell.
    static void Begin(State& s);
    // The cell's neighbour k of eight (four straight, then four diagonal) and the cost of the step.
    static constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
    static constexpr int kDy[8] = {0, 1, 0, -1, 1, 1, -1, -1};
    // Opens the neighbour n reached from current at cost g, or lowers its cost.
    static void Relax(State& s, Node* current, Node* n, int g);
    static void Push(State& s, Node* node);
    static Node* PopLowest(State& s);
    // Moves the entry at index up while its F is strictly less than its parent's.
    static void SiftUp(State& s, int index);
    static void SiftDown(State& s, int index);
    static void BuildRoute(State& s, Vec2 start, std::vector<Vec2>& route);
};

template <class Walkable>
bool Pathfinder2D::FindPath(Vec2 start, Vec2 end, float step, const Walkable& walkable,
                            std::vector<Vec2>& route) {
    route.clear();
    State& s = Search();
    if (!s.Map.Build(start, end, step, walkable) || !s.Map.startNode || !s.Map.endNode) return false;
    PathMap& map = s.Map;
    Begin(s);
    const int neighbours = MoveDiagonal ? 8 : 4;
    while (!s.sortedOpenList.empty()) {
        Node* current = PopLowest(s);
        current->closed = true;
        if (current->ID == map.endNode->ID) {
            BuildRoute(s, start, route);
            return !route.empty();
        }
        for (int k = 0; k < neighbours; ++k) {
            Node* n = &map.Neighbour(*current, kDx[k], kDy[k]);
            // Cells outside the grid read as closed. Closed cells were walkable when opened;
            // testing that first saves a lookup.
            if (n->closed || !map.IsWalkable(*n, walkable)) continue;
            Relax(s, current, n, current->G + (k < 4 ? 10 : 14));
        }
    }
    return false;
}

}  // namespace lh

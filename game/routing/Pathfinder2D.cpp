/*
 * The parts of the A* search that do not depend on the walkability test: the heap, the cost
 * updates and the route read-out. FindPath calls Begin, then repeatedly pops the lowest F and
 * relaxes its neighbours, until the end cell is popped and BuildRoute follows the parents back.
 * Heap entries hold a copy of F, and each node holds its index in the heap; both must change
 * together.
 */
#include "game/routing/Pathfinder2D.h"

#include <algorithm>
#include <cstdlib>

namespace lh {

Pathfinder2D::State& Pathfinder2D::Search() {
    // One state serves all callers, so searches must not overlap or run on several threads.
    static State state;
    return state;
}

void Pathfinder2D::Push(State& s, Node* node) {
    s.sortedOpenList.push_back({node, node->F});
    node->sortedIndex = static_cast<int>(s.sortedOpenList.size()) - 1;
    SiftUp(s, node->sortedIndex);
}

// The heap must not be empty.
Node* Pathfinder2D::PopLowest(State& s) {
    auto& heap = s.sortedOpenList;
    Node* lowest = heap.front().node;
    // Marked as out of the heap here; FindPath then closes the node, which keeps it from being
    // opened again.
    lowest->sortedIndex = -1;
    heap.front() = heap.back();
    heap.pop_back();
    if (!heap.empty()) {
        heap.front().node->sortedIndex = 0;
        SiftDown(s, 0);
    }
    return lowest;
}

void Pathfinder2D::SiftUp(State& s, int index) {
    HeapEntry* heap = s.sortedOpenList.data();
    // The moving entry is held aside while others shift into the gap, and is written once at the
    // end.
    const HeapEntry moving = heap[index];
    while (index > 0) {
        const int parent = (index - 1) / 2;
        if (!(moving.F < heap[parent].F)) break;
        heap[index] = heap[parent];
        heap[index].node->sortedIndex = index;
        index = parent;
    }
    heap[index] = moving;
    moving.node->sortedIndex = index;
}

void Pathfinder2D::SiftDown(State& s, int index) {
    HeapEntry* heap = s.sortedOpenList.data();
    const int count = static_cast<int>(s.sortedOpenList.size());
    const HeapEntry moving = heap[index];
    for (;;) {
        const int left = 2 * index + 1;
        if (left >= count) break;
        // The smaller child must rise, or it would end up below a larger one; the left wins a tie.
        const int child = left + 1 < count && heap[left + 1].F < heap[left].F ? left + 1 : left;
        if (!(heap[child].F < moving.F)) break;
        heap[index] = heap[child];
        heap[index].node->sortedIndex = index;
        index = child;
    }
    heap[index] = moving;
    moving.node->sortedIndex = index;
}

void Pathfinder2D::Begin(State& s) {
    s.sortedOpenList.clear();
    Node* startNode = s.Map.startNode;
    const Node* endNode = s.Map.endNode;
    startNode->G = 0;
    // A diagonal step costs 14 but can lower H by 20, so the search leans towards the end cell and
    // need not find the cheapest route.
    startNode->H = (10 + 10 * HeuristicAggression) *
                   (std::abs(startNode->x - endNode->x) + std::abs(startNode->y - endNode->y));
    startNode->F = startNode->G + startNode->H;
    Push(s, startNode);
}

void Pathfinder2D::Relax(State& s, Node* current, Node* n, int g) {
    // FindPath skips closed cells, so a node outside the heap is a new one.
    if (n->sortedIndex < 0) {
        const Node* endNode = s.Map.endNode;
        n->parent = current;
        n->G = g;
        n->H = (10 + 10 * HeuristicAggression) * (std::abs(n->x - endNode->x) + std::abs(n->y - endNode->y));
        n->F = n->G + n->H;
        Push(s, n);
    } else if (g < n->G) {
        n->parent = current;
        n->G = g;
        n->F = n->G + n->H;
        // F has only fallen, so sifting up is enough to restore the order.
        s.sortedOpenList[n->sortedIndex].F = n->F;
        SiftUp(s, n->sortedIndex);
    }
}

void Pathfinder2D::BuildRoute(State& s, Vec2 start, std::vector<Vec2>& route) {
    const int startId = s.Map.startNode->ID;
    // When both points share a cell, the route is the exact start alone.
    for (Node* n = s.Map.endNode; n; n = n->parent) {
        if (n->ID == startId) {
            route.push_back(start);
            break;
        }
        route.push_back(n->Coord());
    }
    std::reverse(route.begin(), route.end());
    const size_t c = route.size();
    // Drop the last cell but one when the end lies back towards the one before it.
    if (c >= 3 && Vec2::Distance(route[c - 1], route[c - 3]) < Vec2::Distance(route[c - 2], route[c - 3]))
        route.erase(route.begin() + static_cast<long>(c - 2));
    // Start and end alone offer no way round, so FindPath reports failure; this also covers three
    // points shortened to two.
    if (route.size() == 2) route.clear();
}

}  // namespace lh
